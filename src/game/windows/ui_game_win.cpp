/*
 * Shows the amount won, lets it roll up, and offers a video or a plain way out. `Open` stores the
 * callback and fills the counter, and the buttons follow a second later. Each way out ends in
 * `Close`, which removes the banner that `Open` showed and then runs the callback.
 */
#include "game/windows/ui_game_win.h"

#include <utility>

#include "engine/canvas/controls/button.h"
#include "game/play/app.h"
#include "reward_ui/balance/frb_account_manager.h"
#include "reward_ui/flight/os_rp_ctr.h"
#include "sdk/ads/ad_config.h"
#include "sdk/ads/over_sea_rp_manager.h"
#include "sdk/analytics/thinking_analytics_manager.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/dialogs/ui_rb_tips_ctr.h"
#include "ui/rolling/ui_roll_number.h"

namespace Qe {

using OverSeaSDK::OverSeaSDKManager;

void UIGameWin::Open(Callback<> func) {
  onClosed = std::move(func);
  Object().SetActive(true);
  AdConfig::I()->m_NowPassLvNeedFailNum = 0;
  OSRpCtr::I->isBuyPop = false;

  FRBAccountManager& account = *FRBAccountManager::I();
  account.storageFRBNum = account.GetValue(E_FRBTrendValue::Normal);
  account.storageFRBType = static_cast<int>(E_FRBTrendValue::Normal);
  // Puts the counter back to zero without rolling, so that a reopened window counts up from 0 and
  // not from the last gain.
  gainRoll->ForceSetValue(0);
  gainRoll->ScrollTo(static_cast<float>(account.storageFRBNum));

  ShowButtonsSoon();
  App::AudioManager()->Play("level_win");
  ThinkingAnalyticsManager::I->TrackButton_showEvent("REWARDED_VIDEO", "通关_关卡奖励", "通关",
                                                     OSGameManager::I->placement_idRewardAd());
  OverSeaSDKManager::Instance()->ShowBanner();
}

void UIGameWin::Close() {
  OverSeaSDKManager::Instance()->DestroyBanner();
  Object().SetActive(false);
  // The member is emptied before the call, so a callback that opens this window again can store a
  // new one without losing it, and a second `Close` cannot run the old one.
  std::exchange(onClosed, {})();
}

void UIGameWin::OnBtnClick(Button& button) {
  const std::string& name = button.Object().name;
  if (name == Buttons::btnADGain) WatchAd(button);
  // Only the close button counts as leaving without a video, so 2 becomes 3 here while `btnGain`
  // leaves it at 2. `UIWin::WatchAd` sets the count back to 0 after a reward.
  if (name == Buttons::btnClose)
    AdConfig::I()->SetPassLvNotShowADNum(AdConfig::I()->PassLvNotShowADNum() + 1);
  if (name == Buttons::btnClose || name == Buttons::btnGain) Close();
}

void UIGameWin::OnStart() { App::UIManager()->AddBtnListener(Object()); }

bool UIGameWin::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &UIGameWin::OnBtnClick);
}

Routine UIGameWin::ShowButtonsSoon() {
  buttonRow->SetActive(false);
  co_await Delay(1s);
  buttonRow->SetActive(true);
}

void UIGameWin::WatchAd(Button& button) {
  OSRpCtr::I->GetPosition(button);
  const auto finish = [this](bool paid, const RewardResponseData& answer) {
    // Only a paid video closes the window. After a failure it stays open, with the answer's own
    // message or, if that is empty, a general one.
    if (paid) return Close();
    answer.notice.msg.empty() ? UIRBTipsCtr::ShowLocalised("ad_load_failed")
                              : UIRBTipsCtr::I->ShowMsg(answer.notice.msg);
  };
  OverSeaSDKManager::Instance()->ShowReward(true, Callback<bool, const RewardResponseData&>(this, finish));
}

}  // namespace Qe
