#pragma once

#include <array>

#include "engine/async/task.h"
#include "sdk/wire/withdrawal_records.h"
#include "ui/tabs/ui_group_tab.h"

class RecyclingList;

/// The orders under review and the completed ones. It is opened hidden, and shows itself when the server
/// has answered or failed to.
class UIWithdrawRecord : public Component {
 public:
  /// Beside a `UILayoutFill`. A tab has the children "Txt" and "line".
  Ref<OrvixUI::UIGroupTab> groupTab;
  Ref<RecyclingList> loopScrollRect;
  /// One of them shows in place of a list without rows.
  Ref<SceneObject> emptyNote;
  Ref<SceneObject> failedNote;

  int curPage = 0;
  std::array<std::string, 2> TabNames{"Reviewing", "Completed"};

  void Init();
  void Close();

  void OnTabChange(int index);
  void OnRefreshTab(SceneObject& tab, bool selected);
  void Refresh();
  void RefreshTab();

  /// A failure leaves the rows of the last good answer.
  Task<> RefreshPage(int page);

 protected:
  void OnWake() override;

 private:
  void ShowRecords(const std::vector<WithdrawalRecordData>& records);

  int _lastQuestCount = 0;
  /// Only the answer to this request is still wanted.
  int latestRequest = 0;
};
