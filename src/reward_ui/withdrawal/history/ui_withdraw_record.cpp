#include "reward_ui/withdrawal/history/ui_withdraw_record.h"

#include "engine/canvas/controls/recycling_list.h"
#include "engine/canvas/text/text.h"
#include "engine/core/log.h"
#include "foundation/i18n/i18n.h"
#include "sdk/client/http_handle.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/core/under_loading.h"
#include "sdk/dialogs/ui_ad_loading_tip.h"
#include "ui/layout/ui_layout_fill.h"

void UIWithdrawRecord::Init() {
  // At each opening, since the language may have changed.
  const auto words = OrvixUtils::I18n::I18N::Instance();
  TabNames = {words->GetValue("tab_Reviewing"), words->GetValue("tab_Completed")};
  Object().BringToFront();
  Refresh();
}

void UIWithdrawRecord::Close() {
  ++latestRequest;
  Object().SetActive(false);
}

void UIWithdrawRecord::OnTabChange(int index) {
  curPage = index;
  Refresh();
}

void UIWithdrawRecord::OnRefreshTab(SceneObject& tab, bool selected) {
  tab.FindChild("line")->SetActive(selected);
}

void UIWithdrawRecord::Refresh() {
  RefreshTab();
  RefreshPage(curPage);
}

void UIWithdrawRecord::RefreshTab() {
  auto& tabs = *groupTab->Object().Get<OrvixUI::UILayoutFill>();
  groupTab->curIndex = curPage;
  tabs.FillChild(std::ssize(TabNames));
  groupTab->Init();
  tabs.ForEachChild(
      [this](int i, SceneObject& tab) { tab.FindChild("Txt")->Get<Text>()->text = TabNames.at(i); });
}

Task<> UIWithdrawRecord::RefreshPage(int page) {
  const int request = ++latestRequest;
  Log::Info("History tab {}", page);
  const LoadingWatch watch;
  OSGameManager::I->OpenLoading();
  const WithdrawalRecordRequestData asked{.status = page == 0 ? OrderStatus::underReview : page};
  const auto answer = co_await UnderLoadingRenewing<WithdrawalRecordResponseData>(
      [asked] { return HttpHandleManager::I()->WithdrawalRecord(asked); });
  const bool isGood = OSGameManager::I->HandlePublicResponse(answer, true);
  if (request != latestRequest || (!Object().IsActive() && watch.HasGivenUp())) co_return;

  Object().SetActive(true);
  if (isGood) {
    RefreshTab();
    ShowRecords(answer->data.value_or(WithdrawalRecordListData{}).record);
  }
  emptyNote->SetActive(_lastQuestCount == 0 && isGood);
  failedNote->SetActive(_lastQuestCount == 0 && !isGood);
}

void UIWithdrawRecord::OnWake() {
  groupTab->onRefreshCell = {this, [this](SceneObject& tab, bool selected) { OnRefreshTab(tab, selected); }};
  groupTab->onTabChange.Add(this, &UIWithdrawRecord::OnTabChange);
  groupTab->Init();
}

void UIWithdrawRecord::ShowRecords(const std::vector<WithdrawalRecordData>& records) {
  const int count = std::ssize(records);
  loopScrollRect->SetItems(records);
  if (std::exchange(_lastQuestCount, count) == count) return loopScrollRect->RefreshCells();
  loopScrollRect->ClearCells();
  loopScrollRect->totalCount = count;
  loopScrollRect->RefillCells();
}
