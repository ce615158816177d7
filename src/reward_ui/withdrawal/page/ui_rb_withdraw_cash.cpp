#include "reward_ui/withdrawal/page/ui_rb_withdraw_cash.h"

#include "engine/canvas/controls/button.h"
#include "engine/data/preferences.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "reward_ui/withdrawal/history/ui_withdraw_record.h"
#include "reward_ui/withdrawal/page/amount_tile.h"
#include "reward_ui/withdrawal/page/ui_withdraw_cash_root_with_items.h"
#include "sdk/client/http_handle.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/core/under_loading.h"
#include "sdk/dialogs/ui_ad_loading_tip.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

namespace Events = OrvixEvents_OS::OSEvents;

constexpr char openedOnceKey[] = "realWithdrawTip";

}  // namespace

void UIRBWithdrawCash::OpenPage() {
  const auto windows = UIManager::Instance;
  if (!windows) return;
  // Opened again while it shows, it stays shown until the new answer redraws it, whether or not one comes.
  const bool isShown = windows->IsWindowOpen<UIRBWithdrawCash>();
  windows->OpenWindow<UIRBWithdrawCash>(isShown)->Open();
}

void UIRBWithdrawCash::ClosePage() {
  const auto windows = UIManager::Instance;
  if (windows) windows->GetWindow<UIRBWithdrawCash>(windows->IsWindowOpen<UIRBWithdrawCash>())->Leave();
}

Color UIRBWithdrawCash::htmlToColor(const std::string& hex) { return AmountTile::htmlToColor(hex); }

void UIRBWithdrawCash::Open(Callback<> func, Callback<> action) {
  const bool isShown = Object().IsActive() && !isClosed;
  isStartPopAnimate = !isShown;
  isClosed = false;
  if (Preferences::GetInt(openedOnceKey) == 0) {
    Preferences::SetInt(openedOnceKey, 1);
    Preferences::Flush();
  }
  m_func = std::move(func);
  action1 = std::move(action);
  Object().BringToFront();
  if (!isShown) {
    OSGameManager::I->NewPictureRound();
    Object().SetActive(false);
    uIWithdrawCashRootWithItems->Open(true);
  }
  RefreshData();
}

void UIRBWithdrawCash::Close() {
  isClosed = true;
  Object().Get<UIPopAnimate>()->PopEnd(m_func);
}

Task<> UIRBWithdrawCash::RefreshData() {
  const LoadingWatch watch;
  OSGameManager::I->OpenLoading();
  const auto answer = co_await UnderLoadingRenewing<WithdrawalInfoResponseData>(
      [] { return HttpHandleManager::I()->WithdrawalInfo(); });
  if (!OSGameManager::I->HandlePublicResponse(answer, true) || !answer->data) co_return;

  uIWithdrawCashRootWithItems->RefreshBalance(*answer);
  // The balance counts even when the player has left, or stopped waiting, meanwhile.
  const bool isAbandoned = isStartPopAnimate && watch.HasGivenUp();
  if (isClosed || isAbandoned) co_return GlobalEvent::Dispatcher(Events::OnFreshRealMoneyNum);
  uIWithdrawCashRootWithItems->RefreshList(*answer, 0);
  action1();
  if (!std::exchange(isStartPopAnimate, false)) co_return;
  Object().SetActive(true);
  Object().Get<UIPopAnimate>()->PopStart();
}

void UIRBWithdrawCash::OnBtnClick(Button& button) {
  const std::string& name = button.Object().name;
  if (name == Buttons::BtnClose) Leave();
  if (name == Buttons::BtnRecord) UIManager::Instance->OpenWindow<UIWithdrawRecord>(false)->Init();
}

void UIRBWithdrawCash::OnWake() { UIManager::Instance->AddBtnListener(Object()); }

void UIRBWithdrawCash::OnEnable() {
  GlobalEvent::AddListener(Events::ChangeCountryRefresh, this, &UIRBWithdrawCash::ChangeCountryRefresh);
}

void UIRBWithdrawCash::OnDisable() {
  GlobalEvent::RemoveListener(Events::ChangeCountryRefresh, this, &UIRBWithdrawCash::ChangeCountryRefresh);
}

bool UIRBWithdrawCash::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &UIRBWithdrawCash::OnBtnClick);
}

void UIRBWithdrawCash::Leave() {
  Close();
  GlobalEvent::Dispatcher(Events::OnFreshRealMoneyNum);
}
