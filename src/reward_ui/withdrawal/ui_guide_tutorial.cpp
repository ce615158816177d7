/*
 * Walks the player through a first withdrawal in two steps that share one window. OpenIfDue
 * decides from the reward record and the controller's answer, and Open then copies that answer for
 * the steps to work on. DoGuideAni switches the grid and, for the amount step, has RefreshList
 * fill the sample tile. From there ClickOItem brings up the withdraw button, and BtnWithdrawCash
 * leads on to the account form or to a toast.
 */
#include "reward_ui/withdrawal/ui_guide_tutorial.h"

#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text/text.h"
#include "engine/core/log.h"
#include "reward_ui/withdrawal/cash_text.h"
#include "reward_ui/withdrawal/form/ui_rb_withdraw.h"
#include "reward_ui/withdrawal/page/ui_rb_withdraw_cash.h"
#include "reward_ui/withdrawal/page/ui_withdraw_cash_item.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/dialogs/ui_rb_tips_ctr.h"
#include "sdk/record/os_data_manager.h"
#include "ui/windows/ui_manager.h"

namespace {

/// Null unless there is such a provider and it offers an amount.
const PaymentProviders* OfferingProvider(const WithdrawalInfoResponseData& answer, int index) {
  // With no providers the size is 0, so index 0 already gives null here and `at` is not reached.
  if (!answer.data || index >= std::ssize(answer.data->paymentProviders)) return nullptr;
  const PaymentProviders& provider = answer.data->paymentProviders.at(index);
  return provider.items.empty() ? nullptr : &provider;
}

// The result points into `answer`, so it holds only until that record is replaced or reset.
const PaymentProviders* SampleProvider(const std::optional<WithdrawalInfoResponseData>& answer) {
  return answer ? OfferingProvider(*answer, 0) : nullptr;
}

}  // namespace

void UIGuideTutorial::OpenIfDue(int step) {
  const auto& record = *OSDataManager::I();
  const PaymentProviders* provider = SampleProvider(OSGameManager::I->m_WithdrawalInfoResponseData);
  // The first amount sets the threshold: if it costs 1000 coins, 999 keep the tutorial shut and
  // 1000 let it open.
  if (record.IsTutorial_WithDraw() || !provider || record.udCoin() < provider->items.front().coin) return;
  // With a slow server the player may have found the page alone.
  if (step == buttonStep && UIManager::Instance->IsWindowOpen<UIRBWithdrawCash>()) return;
  UIManager::Instance->OpenWindow<UIGuideTutorial>()->Open(step);
}

void UIGuideTutorial::Open(int step) {
  Object().BringToFront();
  withdrawalInfoResponseData1 = OSGameManager::I->m_WithdrawalInfoResponseData;
  DoGuideAni(step);
}

void UIGuideTutorial::DoGuideAni(int step) {
  gridIndex = step;
  if (step < noStep || step > amountStep) return;
  if (step == amountStep && withdrawalInfoResponseData1) RefreshList(*withdrawalInfoResponseData1, 0);
  grid->SetIndex(step);
}

void UIGuideTutorial::RefreshList(const WithdrawalInfoResponseData& answer, int index) {
  Log::Info("The tutorial shows provider {}", index);
  const PaymentProviders* provider = OfferingProvider(answer, index);
  if (!provider) return;
  goCur->Get<UIWithdrawCashItem>()->Init(*provider, provider->items.front());
  // Finger and button take turns: the finger shows until ClickOItem hides it and brings the
  // button.
  finger_RBWithdraw->SetActive(true);
  withdrawBtn->SetActive(false);
}

void UIGuideTutorial::ShowMask(bool isShow, bool isOnly) {
  mask->SetActive(isShow);
  Object().BringToFront();
  // Going back to `noStep` takes both steps off the screen, whether or not the mask is shown.
  if (isOnly) DoGuideAni(noStep);
}

void UIGuideTutorial::ClickRBWithDraw() {
  // The page brings the next step. Should it never open, the game must not stay dimmed.
  Object().SetActive(false);
  UIRBWithdrawCash::OpenPage();
}

void UIGuideTutorial::ClickOItem() {
  // A tile that cannot be pressed stays off, yet the button still follows, since BtnWithdrawCash
  // checks the amount itself.
  if (const auto toggle = goCur->Get<Toggle>(); toggle->interactable) toggle->SetOn(true);
  finger_RBWithdraw->SetActive(false);
  withdrawBtn->SetActive(true);
}

void UIGuideTutorial::BtnWithdrawCash() {
  Log::Info("The tutorial's amount is withdrawn");
  const PaymentProviders* provider = SampleProvider(withdrawalInfoResponseData1);
  if (!provider) return;
  const PaymentProviderItem& item = provider->items.front();
  // This way out skips Close, so the tutorial stays open and is not recorded as done.
  if (item.remainTimes <= 0) return UIRBTipsCtr::ShowLocalised("withdraw_count");

  // A provider was found, which proves that both the answer and its `data` are present.
  const WithdrawalInfoData& info = *withdrawalInfoResponseData1->data;
  // Money decides here, not the coins that OpenIfDue compared: a balance of 5 against an amount of
  // 10 ends in the toast.
  if (info.udAmount >= item.amount) {
    // Both labels must be filled before Init, which is handed the labels themselves and not the
    // numbers.
    rnBalanceCoin->text = std::to_string(info.udCoin);
    rnBalanceMoney->text = CashText(info.currencyCode, info.udAmount);
    UIManager::Instance->OpenWindow<UIRBWithdraw>()->Init(*rnBalanceMoney, *rnBalanceCoin, *provider, item,
                                                          info.countryCode, 0);
  } else {
    UIRBTipsCtr::ShowLocalised("no_coins");
  }
  // Reached after the toast as well, so too small a balance also ends the tutorial.
  Close();
}

void UIGuideTutorial::Close() {
  // OpenIfDue reads this flag first, and once it is set no step opens the window again.
  OSDataManager::I()->SetIsTutorial_WithDraw(true);
  Object().SetActive(false);
}
