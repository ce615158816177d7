#include "reward_ui/withdrawal/legacy/ui_f_withdraw_cash_root.h"

void UIFWithdrawCashRoot::Open(bool isOpen) {
  Object().SetActive(isOpen);
  if (!isOpen) return;
  for (const auto& block : {goBalanceRoot, goContent, goExtraRoot}) block->SetActive(false);
  RefreshBalance();
  RefreshRules();
}

void UIFWithdrawCashRoot::RefreshRules() {
  for (const auto& rule : ruleNodes) rule->SetActive(false);
}

Ref<UIFRBWithdrawCashItem> UIFWithdrawCashRoot::GetSelectItem() const {
  const auto tile = AmountTile::ChosenIn(*goContent);
  return tile ? tile->Get<UIFRBWithdrawCashItem>() : nullptr;
}
