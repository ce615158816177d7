/*
 * Hands the canvas and the effect root to the shared controllers at the start, answers the taps on
 * its two buttons, and has the record store check for a save on every late update.
 */
#include "reward_ui/top_bar/ui_rp_top.h"

#include "engine/canvas/controls/button.h"
#include "foundation/audio/audio_manager.h"
#include "reward_ui/flight/os_rp_ctr.h"
#include "reward_ui/referral/ui_pop_product_referral.h"
#include "reward_ui/top_bar/reward_box.h"
#include "sdk/dialogs/ui_rb_tips_ctr.h"
#include "sdk/record/os_data_manager.h"
#include "ui/windows/tranform_extend.h"
#include "ui/windows/ui_manager.h"

void UIRpTop::OnBtnClick(Button& button) {
  const std::string& name = button.Object().name;
  // Other buttons are turned away before the click sound is played.
  if (name != Buttons::moreBtn && name != Buttons::boxBtn) return;
  AudioManager::Instance()->Play("click");
  if (name == Buttons::moreBtn) UIManager::Instance->GetWindow<UIPopProductReferral>()->Init();
  // The two texts are the position and its kind, as the analytics report will carry them.
  if (name == Buttons::boxBtn) OpenRewardBox(*this, "宝箱_常驻宝箱", "宝箱");
}

void UIRpTop::OnStart() {
  TranformExtend::AddBtnListener(Object());
  OSRpCtr::I->canvasGame = canvasGame;
  OSRpCtr::I->trsEffectRoot = trsEffectRoot;
  UIRBTipsCtr::I->trsRoot = trsEffectRoot;
}

// Late, so that a reward is stored in the very frame in which it arrives.
void UIRpTop::OnLateUpdate() { OSDataManager::I()->CheckSave(); }

bool UIRpTop::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &UIRpTop::OnBtnClick);
}
