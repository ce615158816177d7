/*
 * Connects the ad plug-in's withdrawal view with the game in both directions. Calls from the view
 * reach the listener that `Init` binds, and move to the main thread. An ad request plays an ad
 * there and sends the outcome back through `ShowAdResult`.
 */
#include "sdk/bridge/temp_ad_bridge.h"

#include "engine/bridge/java.h"
#include "engine/core/forever.h"
#include "engine/core/log.h"
#include "foundation/text/strings.h"
#include "foundation/threads/loom.h"
#include "sdk/ads/game_ad.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/core/reward_ui_slots.h"
#include "sdk/device/java_classes.h"

namespace TempAd {
namespace {

void LogOperation(const std::string& operation) {
  Log::Info("*** TempAdBridge *** TempAdBridgeAndroid {}", operation);
}

void LogAdResult(bool isSuccess) { LogOperation("ShowAdResult: " + Strings::FromFlag(isSuccess)); }

// Looked up anew for each call, so no method relies on `Init` for the object. A null one throws,
// so callers use the result unchecked.
JavaRef PlugIn() {
  const auto plugIn = Java::Class(JavaClasses::adBridge).Call<JavaRef>("getInstance");
  if (!plugIn) throw JavaError("the ad plug-in has no bridge object");
  return plugIn;
}

Task<> PlayForTheView() {
  if (RewardUiSlots::closeWithdrawalPage) RewardUiSlots::closeWithdrawalPage();
  // Loading stays open across the ad, the three-second wait and the report to the view, and closes
  // last.
  OSGameManager::I->OpenLoading();
  const bool result = co_await GameAd::ShowAd(true, false);
  Log::Info("*** TempAdBridge *** -  ShowAd succ  : {}", Strings::FromFlag(result));
  co_await Delay(3000ms);
  // Failure is reported as well as success, so the view learns of both.
  TempAdBridge::ShowAdResult(result);
  OSGameManager::I->CloseLoading();
}

}  // namespace

void TempAdBridgeAndroid::Init() {
  LogOperation("Init");
  PlugIn()->Call("bindProxy", JavaRef(std::make_shared<TempAdBridgeListenerProxy>()));
}

void TempAdBridgeAndroid::RefreshBalance(std::int64_t balance) {
  LogOperation("RefreshBalance: " + std::to_string(balance));
  PlugIn()->Call("refreshBalance", balance);
}

void TempAdBridgeAndroid::ShowAdResult(bool isSuccess) {
  LogAdResult(isSuccess);
  PlugIn()->Call("showAdResult", isSuccess);
}

void TempAdBridgeAndroid::CloseBreltView() {
  LogOperation("CloseBreltView");
  PlugIn()->Call("closeBreltView");
}

void TempAdBridgeDefault::ShowAdResult(bool isSuccess) { LogAdResult(isSuccess); }

TempAdBridgeListenerProxy::TempAdBridgeListenerProxy() : JavaObject(JavaClasses::withdrawLayerListener) {
  Define("ShowWithdrawLayer", ShowWithdrawLayer);
  Define("ShowAd", ShowAd);
}

void TempAdBridgeListenerProxy::ShowWithdrawLayer() {
  Quillmere::Loom::QueueOnMainThread([] {
    // The slot is tested when the task runs, so one that is set or cleared after the view's call
    // still counts.
    if (RewardUiSlots::openWithdrawalPage) RewardUiSlots::openWithdrawalPage();
  });
}

// The function itself is queued, not called, so that its body starts on the main thread.
void TempAdBridgeListenerProxy::ShowAd() { Quillmere::Loom::QueueOnMainThread(PlayForTheView); }

ITempAdBridge* TempAdBridgeWrapper::I() { return &Forever<TempAdBridgeAndroid>(); }

}  // namespace TempAd
