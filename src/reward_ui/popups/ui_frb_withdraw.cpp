/*
 * Shows the "$" balance against its goal, as a bar and as text. Both come from one reading in
 * `Init`, so an open window does not follow later changes.
 */
#include "reward_ui/popups/ui_frb_withdraw.h"

#include <fmt/core.h>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "reward_ui/balance/frb_account_manager.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

void UIFRBWithdraw::Init() {
  Object().Get<UIPopAnimate>()->PopStart();
  const int balance = FRBAccountManager::I()->balance();
  // Without the cast, integer division would leave the bar at 0 for a balance below the goal; 2500
  // of 10000 fills 0.25.
  bar->fillAmount = static_cast<float>(balance) / goal;
  barTxt->text = fmt::format("{}/{}", balance, goal);
}

void UIFRBWithdraw::OnBtnClick(Button& button) {
  const std::string& name = button.Object().name;
  if (name == Buttons::btnInComplete || name == Buttons::btnGain) Object().Get<UIPopAnimate>()->PopEnd();
}

void UIFRBWithdraw::OnStart() { UIManager::Instance->AddBtnListener(Object()); }

bool UIFRBWithdraw::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &UIFRBWithdraw::OnBtnClick);
}
