/*
 * Offers a reward for watching a video. `Open` plays the entrance and holds `goClose` back for a
 * moment; presses then reach `OnBtnClick` as messages. Declining shows an interstitial and closes
 * the box, while a watched video closes it and hands over to `UIRBGainRedBag`, which shows what
 * was paid.
 */
#include "reward_ui/popups/ui_pop_box_ad.h"

#include "engine/canvas/controls/button.h"
#include "foundation/audio/audio_manager.h"
#include "reward_ui/popups/ui_rb_gain_red_bag.h"
#include "sdk/ads/ad_config.h"
#include "sdk/ads/game_ad.h"
#include "sdk/analytics/thinking_analytics_manager.h"
#include "sdk/core/os_game_manager.h"
#include "ui/effects/particle_item.h"
#include "ui/effects/scene_object_extension.h"
#include "ui/windows/tranform_extend.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

constexpr float declineDelay = 2;

}  // namespace

void UIPopBoxAd::Open() {
  AudioManager::Instance()->Play("openBox");
  Object().Get<UIPopAnimate>()->PopStart();
  psCircle->PlayOnce(psCircle->Object().Position());
  SceneObjectExtension::DelayShow(*goClose, declineDelay);
  ThinkingAnalyticsManager::I->TrackButton_showEvent("REWARDED_VIDEO", "游戏_金币球", "金币球",
                                                     OSGameManager::I->placement_idRewardAd());
}

void UIPopBoxAd::Close() { Object().Get<UIPopAnimate>()->PopEnd(); }

void UIPopBoxAd::OnBtnClick(Button& button) {
  AudioManager::Instance()->Play("button");
  if (button.Object().name == Buttons::btnAd) WatchAd();
  // A press on `btnAd` ends here too, with the box still open: closing it is left to `WatchAd`,
  // once the video has succeeded.
  if (button.Object().name != "btnNo") return;
  GameAd::ShowInterAd(false, false);
  Close();
}

void UIPopBoxAd::OnWake() { TranformExtend::AddBtnListener(Object()); }

bool UIPopBoxAd::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &UIPopBoxAd::OnBtnClick);
}

Task<> UIPopBoxAd::WatchAd() {
  // Without a successful video the box stays as it is, so the player can try again or decline.
  if (!co_await GameAd::ShowAd(true, false)) co_return;
  AdConfig::I()->SetPassLvNotShowADNum(0);
  Close();
  // The 0 is the "$" gain, so the window opens with coins only to show.
  UIManager::Instance->OpenWindow<UIRBGainRedBag>()->Open(false, 0);
}
