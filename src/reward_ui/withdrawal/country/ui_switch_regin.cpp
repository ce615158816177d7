/*
 * Lists the countries, remembers the chosen one and asks the server to change to it. A row reports
 * its choice by message, and confirming sends the code remembered last. Success dispatches a
 * global refresh and closes the window.
 */
#include "reward_ui/withdrawal/country/ui_switch_regin.h"

#include "engine/canvas/controls/toggle.h"
#include "engine/core/log.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "reward_ui/withdrawal/country/switch_item.h"
#include "reward_ui/withdrawal/reused_children.h"
#include "sdk/client/http_handle.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/core/under_loading.h"
#include "ui/windows/ui_pop_animate.h"

void UISwitchRegin::Init(const ChangeCountryListData& countries, const std::string& countryCode) {
  Object().BringToFront();
  changeCountryListData = countries;
  curCountryCode = countryCode;
  withdrawalInfoResponseDatas.clear();
  cancellationToken1 = this;

  FillReusedChildren<SwitchItem>(
      *content, *itemPre, countries.detail,
      [](SwitchItem& row, const ChangeCountryData& country, int) { row.Init(country); });
  // Needs the rows filled, as it compares the codes they were given.
  Preselect();
  Object().SetActive(true);
  Object().Get<UIPopAnimate>()->PopStart();
}

void UISwitchRegin::OnButtonClickConfirm() { ChangeCountry(); }

void UISwitchRegin::Close() {
  ++timesClosed;
  Object().Get<UIPopAnimate>()->PopEnd();
}

Task<> UISwitchRegin::GetWithdrawalInfoResponseData(Owner token) {
  const auto answer = co_await HttpHandleManager::I()->WithdrawalInfo();
  if (!OSGameManager::I->HandlePublicResponse(answer, true)) {
    // The caller does not get past its wait while the owner lives, so reaching the next step with
    // a living owner means that an answer was kept.
    co_return co_await WaitUntil([token] { return token.IsGone(); });
  }
  withdrawalInfoResponseDatas.push_back(*answer);
  Log::Info("Withdrawal info answers kept: {}", withdrawalInfoResponseDatas.size());
}

bool UISwitchRegin::OnMessage(const Message& message) {
  return message.Call("ReceiveMessage", this, &UISwitchRegin::ReceiveMessage);
}

void UISwitchRegin::Preselect() {
  isOn = false;
  for (const auto& row : content->Children()) {
    // At most one row is switched on: hidden rows are passed over, though they may still hold a
    // matching code, and so is a second match.
    const bool isOwn = !isOn && row->IsActive() && row->Get<SwitchItem>()->countryCode == curCountryCode;
    row->Get<Toggle>()->SetOn(isOwn);
    isOn = isOn || isOwn;
  }
  if (isOn) curToChangeCountryCode = curCountryCode;
}

Task<> UISwitchRegin::ChangeCountry() {
  // If the count is 3 here and the window is closed and opened again during the wait, it is 4 when
  // the answer comes, and the new window stays open.
  const int opening = timesClosed;
  OSGameManager::I->OpenLoading();
  // Built once and copied into the call below, so a choice made during the wait does not alter the
  // request.
  const ChangeCountryRequestData request{.countryCode = curToChangeCountryCode};
  const auto answer = co_await UnderLoadingRenewing<ChangeCountryResponseData>(
      [request] { return HttpHandleManager::I()->ChangeCountry(request); });
  if (!OSGameManager::I->HandlePublicResponse(answer, true))
    co_return Log::Info("The country was not changed");
  GlobalEvent::Dispatcher(OrvixEvents_OS::OSEvents::ChangeCountryRefresh);
  if (opening == timesClosed) Close();
}
