/*
 * Keeps the "$" block in step with `FRBAccountManager`. `OnStart` hands the coins' target to
 * `OSRpCtr`, whose `I` must be set by then, and shows or hides the block; later each `FRB_Refresh`
 * makes `RefreshRedBagNum` read the balance again. `redbagNum` holds the amount last shown,
 * against which a change is measured.
 */
#include "reward_ui/top_bar/frb_info_root.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "engine/core/log.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "reward_ui/balance/frb_account_manager.h"
#include "reward_ui/flight/os_rp_ctr.h"
#include "reward_ui/popups/ui_frb_withdraw.h"
#include "sdk/core/os_game_manager.h"
#include "ui/windows/ui_manager.h"

using OrvixEvents_OS::OSEvents::FRB_Refresh;

void FRBInfoRoot::RefreshRedBagNum() {
  Object().SetActive(true);
  const int balance = FRBAccountManager::I()->balance();
  _isFirst = false;
  // Starting from 0, a first balance of 300 plays as a gain of 300. Later coins of the same burst
  // find no difference and play nothing.
  if (balance != redbagNum) {
    Log::Info("FRB balance {} -> {}", redbagNum, balance);
    EffectGainRedBag(static_cast<double>(balance) - redbagNum);
  }
  // Stored after the effect, which needs the old amount, and before `Init`, which sets the bar
  // from the new one.
  redbagNum = balance;
  txtFRB->text = "$" + std::to_string(balance);
  Init();
}

void FRBInfoRoot::Init() { bar->fillAmount = static_cast<float>(redbagNum) / UIFRBWithdraw::goal; }

void FRBInfoRoot::OnBtnClick(Button& button) {
  if (button.Object().name == Buttons::btnWithdraw) UIManager::Instance->GetWindow<UIFRBWithdraw>()->Init();
}

void FRBInfoRoot::OnEnable() { GlobalEvent::AddListener(FRB_Refresh, this, &FRBInfoRoot::RefreshRedBagNum); }

void FRBInfoRoot::OnStart() {
  OSRpCtr::I->trsFRedBagRoot = trsFRedBagRoot;
  UIManager::Instance->AddBtnListener(Object());
  OSGameManager::I->earningSwitch ? RefreshRedBagNum() : Object().SetActive(false);
}

void FRBInfoRoot::OnDisable() {
  GlobalEvent::RemoveListener(FRB_Refresh, this, &FRBInfoRoot::RefreshRedBagNum);
}

bool FRBInfoRoot::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &FRBInfoRoot::OnBtnClick);
}
