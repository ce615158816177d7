/*
 * Keeps the coin balance on screen in step with the stored one and switches the withdrawal hint
 * beside it on and off. Two global events drive the refresh between enabling and disabling, and
 * the start runs a first refresh itself. The start also registers the functions that open and
 * close the withdrawal page.
 */
#include "reward_ui/top_bar/rp_info_root.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "reward_ui/flight/os_rp_ctr.h"
#include "reward_ui/top_bar/first_provider.h"
#include "reward_ui/top_bar/withdraw_tips.h"
#include "reward_ui/withdrawal/page/ui_rb_withdraw_cash.h"
#include "reward_ui/withdrawal/ui_guide_tutorial.h"
#include "sdk/core/reward_ui_slots.h"
#include "sdk/record/os_data_manager.h"
#include "ui/windows/ui_manager.h"

namespace {

namespace Events = OrvixEvents_OS::OSEvents;

constexpr float hintSwitchTime = 10;

}  // namespace

void RpInfoRoot::RefreshRedBagNum() {
  Object().SetActive(true);
  const int coins = OSDataManager::I()->udCoin();
  // From 100 to 130 this plays a gain of 30, while a fall to 80 only changes the number. The count
  // starts at 0, so the first refresh plays the whole balance.
  if (redbagNum < coins) EffectGainRedBag(coins - redbagNum);
  redbagNum = coins;
  txtFRB->text = std::to_string(coins);
  moneyStyleTex->text = OSGameManager::I->currencyCode;
}

void RpInfoRoot::RequestWithDrawState() {
  RefreshRedBagNum();
  if (isRefWithdraw) UIGuideTutorial::OpenIfDue(UIGuideTutorial::buttonStep);
}

bool RpInfoRoot::CheckWithdrawalInfoResponseData() { return !FirstProvider(); }

void RpInfoRoot::OnBtnClick(Button& button) {
  if (button.Object().name == Buttons::btnWithdraw) UIRBWithdrawCash::OpenPage();
}

void RpInfoRoot::OnEnable() {
  GlobalEvent::AddListener(Events::OnFreshRealMoneyNum, this, &RpInfoRoot::RefreshRedBagNum);
  GlobalEvent::AddListener(Events::RequestWithDrawState, this, &RpInfoRoot::RequestWithDrawState);
}

void RpInfoRoot::OnStart() {
  if (isPos) OSRpCtr::I->trsRedBagRoot = trsFRedBagRoot;
  RewardUiSlots::openWithdrawalPage = UIRBWithdrawCash::OpenPage;
  RewardUiSlots::closeWithdrawalPage = UIRBWithdrawCash::ClosePage;
  UIManager::Instance->AddBtnListener(Object());
  Log::Info("earningSwitch {}", OSGameManager::I->earningSwitch);
  RequestWithDrawState();
}

void RpInfoRoot::OnUpdate() {
  if (!OSDataManager::I()->IsTutorial_WithDraw()) return;
  if (!OSGameManager::I->earningSwitch || CheckWithdrawalInfoResponseData())
    return goWithdrawTip->SetActive(false);
  if (time > 0) {
    time -= Clock::Delta();
    return;
  }
  time = hintSwitchTime;
  // The counter goes up first and an even count shows the hint, so it is on for one period and off
  // for the next.
  goWithdrawTip->SetActive(++index % 2 == 0);
  // Has to follow the line above: Init hides the hint again when no amount is left to withdraw,
  // and the switch would undo that.
  goWithdrawTip->Get<WithdrawTips>()->Init();
}

void RpInfoRoot::OnDisable() {
  GlobalEvent::RemoveListener(Events::OnFreshRealMoneyNum, this, &RpInfoRoot::RefreshRedBagNum);
  GlobalEvent::RemoveListener(Events::RequestWithDrawState, this, &RpInfoRoot::RequestWithDrawState);
}

bool RpInfoRoot::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &RpInfoRoot::OnBtnClick);
}
