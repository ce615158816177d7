/*
 * Runs the win sequence, loads the level behind it and offers a video for a reward. `OnWake`
 * records where the pieces rest, `Init` resets the window and reports the win, and `DoAni` brings
 * things in one by one with the close button last. `coinNum` holds what videos have really paid;
 * it decides in `Close` whether coins fly.
 */
#include "game/windows/ui_win.h"

#include <array>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "engine/particles/particle_system.h"
#include "game/play/app.h"
#include "game/play/audio_type.h"
#include "game/play/game_manager.h"
#include "game/play/level_manager.h"
#include "game/record/data_manager.h"
#include "game/windows/game_ctr.h"
#include "reward_ui/flight/os_rp_ctr.h"
#include "sdk/ads/ad_config.h"
#include "sdk/ads/game_ad.h"
#include "sdk/analytics/thinking_analytics_manager.h"
#include "sdk/core/os_game_manager.h"
#include "ui/animation/ui_bhv_amn.h"
#include "ui/windows/tranform_extend.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

constexpr int teaserCoins = 5000;
// One start for each star: from the left, from above and from the right. `DoAni` reads it with
// `at`, so the window may have three stars at most.
constexpr std::array starsOffstage{Vec3(-1500, 0, 0), Vec3(0, 2000, 0), Vec3(1500, 0, 0)};
constexpr float titleMoveTime = 0.5f;
constexpr float fadeTime = 0.3f;
constexpr float fireworksVolume = 0.5f;
constexpr auto pauseBeforeClose = 2000ms;

}  // namespace

void UIWin::Init() {
  pop->OnPlayAnimationIn();
  coinNumText->text = "+" + std::to_string(teaserCoins);
  // The "+5000" above is only for show. The real gain starts at 0, so closing without a video lets
  // no coins fly.
  coinNum = 0;
  uISwitchChild->SetIndex(0);

  ThinkingAnalyticsManager& analytics = *ThinkingAnalyticsManager::I;
  analytics.TrackButton_showEvent("REWARDED_VIDEO", "通关_关卡奖励", "通关",
                                  OSGameManager::I->placement_idRewardAd());
  analytics.TrackLevelUpEvent(DataManager::I()->Lv());
  analytics.TrackLoginEvent(DataManager::I()->Lv());
  OSGameManager::I->GetPopScore();
  DoAni();
}

Task<> UIWin::DoAni() {
  App::AudioManager()->Play(E_AudioType::win);
  // Hidden first, because the window is reused and these parts may still be visible from the last
  // win.
  for (const auto& part : {coinRoot, claimBtn, closeBtn}) Conceal(*part);
  for (std::size_t i = 0; i < starTransList.size(); ++i)
    starTransList[i]->SetLocalPosition(starsOffstage.at(i));
  BringTitleIn(titleMoveTime);
  co_await Delay(800ms);

  for (const auto& star : starTransList) {
    // The particles are started by the callback given to the star's animation, not by this loop,
    // which moves on to the next star after 200 ms.
    star->Get<UIBhvAmn>()->Run({star, [star] { star->Child(0).Get<ParticleSystem>()->Play(); }});
    co_await Delay(200ms);
  }
  co_await Delay(800ms);
  Reveal(*coinRoot, fadeTime);
  co_await Delay(fadeTime);

  Reveal(*claimBtn, fadeTime);
  App::AudioManager()->Play(E_AudioType::lihua, fireworksVolume);
  leftParti->Play();
  rightParti->Play();
  GameManager::Instance->LevelManager()->LoadLevel();
  // With three stars the close button appears about 4.5 s after the start: 800 + 3 × 200 + 800 +
  // 300 + 2000 ms.
  co_await Delay(pauseBeforeClose);
  Reveal(*closeBtn, fadeTime);
}

Task<> UIWin::WatchAd() {
  if (!co_await GameAd::ShowAd(true, false)) {
    OSGameManager::I->isDoubleBtnAd = false;
    co_return;
  }
  const auto& reward = OSGameManager::I->m_RewardResponseData.data;
  // A video can succeed without reward data, and then the text and the gain stay as they were.
  if (!reward) co_return;
  AdConfig::I()->SetPassLvNotShowADNum(0);
  uISwitchChild->SetIndex(1);
  // Adds up over several videos: "120" and then "80" make 200. Text that is not a number counts as
  // 0.
  coinNum += NumberText::TryParse<int>(reward->rewardCoin).value_or(0);
  coinNumText->text = NumberText::Format(coinNum, Qe::GameCtr::Number_Format);
}

void UIWin::Close() {
  PopOut();
  // Reads `coinNum` without clearing it; the next `Init` does that.
  if (coinNum > 0) OSRpCtr::I->FlyCoinsFrom(Object(), OSRpCtr::I->spRB);
}

void UIWin::OnBtnClick(Button& button) {
  const std::string& name = button.Object().name;
  if (name == Buttons::claimBtn) {
    WatchAd();
  } else if (name == Buttons::btnMore) {
    OSGameManager::I->isDoubleBtnAd = true;
    WatchAd();
  } else if (name == Buttons::closeBtn) {
    GameAd::ShowInterAd(false, false);
    Close();
  }
}

void UIWin::OnWake() {
  TranformExtend::AddBtnListener(Object());
  listPos.clear();
  // Must be read before `DoAni` moves the stars offstage, since their resting places could not be
  // recovered from there.
  for (const auto& star : starTransList) listPos.push_back(star->LocalPosition());
  titlePos = titleRoot->Object().LocalPosition();
}

bool UIWin::OnMessage(const Message& message) { return message.Call("OnBtnClick", this, &UIWin::OnBtnClick); }
