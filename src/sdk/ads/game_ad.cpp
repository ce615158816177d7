#include "sdk/ads/game_ad.h"

#include "engine/core/log.h"
#include "sdk/ads/ad_config.h"
#include "sdk/ads/over_sea_rp_manager.h"
#include "sdk/analytics/thinking_analytics_manager.h"
#include "sdk/bridge/yv_ad_bridge.h"
#include "sdk/client/http_request.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/core/sdk_core.h"
#include "sdk/dialogs/ui_ad_loading_tip.h"
#include "sdk/dialogs/ui_rb_tips_ctr.h"

using OverSeaSDK::OverSeaRPManager;

Task<bool> GameAd::ShowAd(bool isReward, bool isDoubleBtnAd) {
  co_await OSGameManager::I->AskForAMissedStrategy();
  const Task<Outcome> request = RequestVideo(isReward && EarningSwitch(), isDoubleBtnAd);
  ThinkingAnalyticsManager::I->TrackButton_clickEvent();
  if (!std::exchange(OSGameManager::I->isEffectiveClick, true)) {
    ThinkingAnalyticsManager::I->TrackEffectiveClickEvent();
  }
  const Outcome outcome = co_await request;
  if (outcome == Outcome::failed) UIRBTipsCtr::ShowLocalised("ad_load_failed");
  co_return outcome == Outcome::watched;
}

Task<GameAd::Outcome> GameAd::RequestVideo(bool isReward, bool isDoubleBtnAd) {
  if (isReward && !HttpRequest::I()->access_token()) {
    // The plug-in fetches the coins with the stored token, and the server pays no one without.
    const auto hasToken = co_await AwaitTokenUnderLoading();
    if (!hasToken) co_return Outcome::endedUntold;
    if (!*hasToken) co_return Outcome::failed;
  }
  // While a video is showing, its result is on the way and belongs to the request that waits for it.
  if (!adSources.empty() && !YVAD::YvAdBridge::IsReady(SDKCore::Type_Video)) co_return Outcome::failed;
  AddGameAdEndListener();
  const Completion<Outcome> source = adSources.emplace_back().source;
  try {
    SDKCore::I()->VideoCoin(isReward, isDoubleBtnAd);
  } catch (const std::exception& error) {
    Log::Error("The video cannot be played: {}", error.what());
    OverSeaRPManager::CompleteRequest(false);
  }
  co_return co_await source.Result();
}

Task<std::optional<bool>> GameAd::AwaitTokenUnderLoading() {
  const LoadingWatch watch;
  OSGameManager& rewards = *OSGameManager::I;
  rewards.OpenLoading();
  const Task<bool> token = rewards.AwaitToken();
  // No longer than the overlay stands: a video that began by itself once a login came, maybe minutes
  // later, would be one that nobody asked for.
  co_await WaitUntil([&token] { return token.IsDone() || !UIAdLoadingTip::isOpen; });
  rewards.CloseLoading();
  if (token.IsDone()) co_return token.Result();
  // Unless it said so itself, the player is still to be told.
  co_return watch.HasGivenUp() ? std::nullopt : std::optional(false);
}

std::list<GameAd::Request>::iterator GameAd::FirstUnshown() {
  return std::ranges::find_if(adSources, [](const Request& request) { return !request.atid; });
}

void GameAd::OnVideoShown(const std::string& atid) {
  const auto unshown = FirstUnshown();
  if (unshown != adSources.end()) unshown->atid = atid;
}

void GameAd::Resolve(bool result) {
  isListener = false;
  auto target =
      resultAtid.empty() ? adSources.end() : std::ranges::find(adSources, resultAtid, &Request::atid);
  const bool isNamed = target != adSources.end();
  if (!isNamed) target = FirstUnshown();
  if (target == adSources.end()) target = adSources.begin();
  if (target == adSources.end()) return;

  // Results come in the order of their videos, so those of older videos that are named can no longer come.
  std::vector<Completion<Outcome>> ended;
  const auto first = isNamed ? adSources.begin() : target;
  for (auto request = first; request != std::next(target); ++request) ended.push_back(request->source);
  adSources.erase(first, std::next(target));
  // Whoever waits goes on inside the call, and may make the next request.
  for (std::size_t i = 0; i + 1 < ended.size(); ++i) {
    Log::Warning("A rewarded video's result never came");
    ended[i].Complete(Outcome::endedUntold);
  }
  ended.back().Complete(result ? Outcome::watched : Outcome::failed);
}

void GameAd::ShowInterAd(bool isReward, bool isDoubleBtnAd) {
  AdConfig& pacing = *AdConfig::I();
  pacing.SetPassLvNotShowADNum(pacing.PassLvNotShowADNum() + 1);
  if (!pacing.PassLvNeedShowRBAD()) return;
  ThinkingAnalyticsManager::I->TrackButton_click_InterstitialEvent(
      "INTERSTITIAL", "游戏_点击不要奖励_出插屏", "通关", OSGameManager::I->placement_idInterAd());
  Log::Info("普通插屏接口调用");
  pacing.SetPassLvNotShowADNum(0);
  SDKCore::I()->InterstitialCoin(isReward, isDoubleBtnAd);
}

bool GameAd::EarningSwitch() { return OSGameManager::I->EarningSwitch(); }

void GameAd::AddGameAdEndListener() {
  if (std::exchange(isListener, true)) return;
  OverSeaRPManager::Instance()->AddAdEndForGameListener(&GameAd::Resolve);
}

Task<> GameAd::ShowBannerAd() {
  co_await Delay(10s);
  OverSeaRPManager::Instance()->ShowBanner();
}

void GameAd::DestroyBanner() { OverSeaRPManager::Instance()->DestroyBanner(); }
