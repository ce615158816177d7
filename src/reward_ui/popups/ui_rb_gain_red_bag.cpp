/*
 * Shows the reward that a video brought, lets a second video add to it, and sends the coins flying
 * on closing. `Open` clears the totals and calls `RefreshTrueData`, which reads the last answer
 * held by `OSGameManager`, so that answer must be there beforehand. A second video takes the same
 * path: the totals grow, while `coinGain` keeps just the latest reward. `Close` decides from
 * `coinGain` and `coinFGain` which bursts to fly, and needs `OSRpCtr::I` by then.
 */
#include "reward_ui/popups/ui_rb_gain_red_bag.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/text/number_text.h"
#include "reward_ui/balance/frb_account_manager.h"
#include "reward_ui/flight/os_rp_ctr.h"
#include "sdk/ads/game_ad.h"
#include "sdk/core/os_game_manager.h"
#include "ui/index/ui_switch_child.h"
#include "ui/rolling/ui_roll_number.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

constexpr float buttonsDelay = 1;
constexpr float declineDelay = 2.5f;
constexpr Vec3 belowCentre{0, -150, 0};

OrvixUI::UIRollNumber& RollOf(const Ref<Text>& label) {
  return *label->Object().Get<OrvixUI::UIRollNumber>();
}

const std::optional<RewardData>& LastReward() { return OSGameManager::I->m_RewardResponseData.data; }

}  // namespace

void UIRBGainRedBag::Open(bool /*isTrue*/, int mCoinFGain) {
  Object().BringToFront();
  Object().Get<UIPopAnimate>()->PopStart();
  trsGain->SetActive(false);
  trsFGain->SetActive(false);
  ShowLater(trsGoBottom, buttonsDelay);

  // Closing hides the window and keeps its fields, so the sums of the last opening must be cleared
  // here.
  udCoin = coinGain = 0;
  udAmount = 0;
  coinFGain = mCoinFGain;
  RollOf(txtGain).ForceSetValue(0);
  // An answer that cannot be read leaves this label untouched, and an old amount would stay on
  // show.
  txtMoney->text.clear();
  RefreshTrueData();
  AudioManager::Instance()->Play("Congratulations");
}

void UIRBGainRedBag::Close() {
  // Hiding the window at the end of the animation does not take the coins along, because their
  // parent is `trsEffectRoot`.
  Object().Get<UIPopAnimate>()->PopEnd({this, [this] { Object().SetActive(false); }});
  OSRpCtr& flight = *OSRpCtr::I;
  if (coinGain > 0) {
    flight.isSceneTransition = true;
    flight.FlyCoinsFrom(Object(), spRB);
  }
  if (coinFGain > 0) {
    // Comes before the flight, since each landing sends `FRB_Refresh`, whose handler shows the
    // balance as it stands at that moment.
    FRBAccountManager::I()->AddCurrentValue();
    flight.FlyItem(Object().Position() + belowCentre * Canvas::ScaleFactor(),
                   flight.trsFRedBagRoot->Position(), flight.trsEffectRoot, spFRB,
                   UIRBFlyItem::SpawnType::Explode, OSRpCtr::E_FlyItemTag::FRB);
  }
}

void UIRBGainRedBag::RefreshTrueData() {
  RefreshSwitchNode();
  trsGain->SetActive(OSGameManager::I->earningSwitch);
  if (trsGain->IsActive()) AddToTotals(LastReward().value_or(RewardData()));
}

void UIRBGainRedBag::RefreshSwitchNode() {
  const bool offersMore =
      OSGameManager::I->earningSwitch && LastReward() && LastReward()->doubleSwitch == "t";
  uISwitchChild->SetIndex(offersMore ? 1 : 0);
  // A wait left over from an earlier offer would otherwise show the button after it is hidden
  // below, for instance when the second answer arrives within 2.5 seconds.
  closeComing->Stop();
  closeBtn->SetActive(false);
  if (offersMore) closeComing = ShowLater(closeBtn, declineDelay);
}

void UIRBGainRedBag::RefreshFalseData() {
  const OSGameManager& rewards = *OSGameManager::I;
  if (!rewards.earningSwitch) {
    // With the switch off, a "$" gain passed to `Open` still keeps its block as it is.
    if (coinFGain <= 0) trsFGain->SetActive(false);
    return;
  }
  trsFGain->SetActive(rewards.curNumber != 0 || coinFGain != 0);
  if (rewards.curNumber <= 0) return;
  // Adds to what is already held: 30 from before and 20 new ones roll the label on to 50.
  coinFGain += rewards.curNumber;
  RollOf(txtFGain).ScrollTo(static_cast<float>(coinFGain));
}

void UIRBGainRedBag::OnBtnClick(Button& button) {
  const std::string& name = button.Object().name;
  if (name == Buttons::btnAd) WatchSecondVideo();
  if (name == Buttons::closeBtn || name == Buttons::btnGain) Close();
}

void UIRBGainRedBag::OnStart() { UIManager::Instance->AddBtnListener(Object()); }

bool UIRBGainRedBag::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &UIRBGainRedBag::OnBtnClick);
}

Routine UIRBGainRedBag::ShowLater(Ref<SceneObject> part, float seconds) {
  part->SetActive(false);
  co_await Delay(seconds);
  part->SetActive(true);
}

Task<> UIRBGainRedBag::WatchSecondVideo() {
  // Reads the last answer again, so this must wait for the video; a failed one leaves the totals
  // alone.
  if (co_await GameAd::ShowAd(true, true)) RefreshTrueData();
}

void UIRBGainRedBag::AddToTotals(const RewardData& reward) {
  Log::Info("rewardCoin {}", reward.rewardCoin);
  const auto coins = NumberText::TryParse<int>(reward.rewardCoin);
  const auto cash = NumberText::TryParse<double>(reward.rewardAmount);
  // Both texts are read before either is added, so coins and cash grow together or not at all.
  if (!coins || !cash) {
    return Log::Error("the reward is not a number: \"{}\" coins, \"{}\" in cash", reward.rewardCoin,
                      reward.rewardAmount);
  }
  // A reward of zero counts as one coin, which also lets `Close` fly a burst. Rewards of 120 and
  // then 0 leave `coinGain` at 1 and `udCoin` at 121.
  coinGain = *coins == 0 ? 1 : *coins;
  udCoin += coinGain;
  udAmount += *cash;
  RollOf(txtGain).ScrollTo(static_cast<float>(udCoin));
  txtMoney->text = "≈" + reward.currencyCode + " " + NumberText::Format(udAmount);
}
