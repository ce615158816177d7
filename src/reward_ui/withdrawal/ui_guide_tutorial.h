#pragma once

#include "engine/scene/scene_object.h"
#include "sdk/wire/withdrawal_records.h"
#include "ui/index/ui_switch_child.h"

class Text;

/// Leads to the first withdrawal: it points at the withdraw button, and then at the first amount.
class UIGuideTutorial : public Component {
 public:
  /// The children of `grid`.
  static constexpr int noStep = 0, buttonStep = 1, amountStep = 2;

  Ref<OrvixUI::UISwitchChild> grid;
  /// Takes every press while it is shown.
  Ref<SceneObject> mask;
  /// The sample tile, the finger on it, and the button that follows them.
  Ref<SceneObject> goCur;
  Ref<SceneObject> finger_RBWithdraw;
  Ref<SceneObject> withdrawBtn;
  /// They carry the balances to the account form.
  Ref<Text> rnBalanceCoin;
  Ref<Text> rnBalanceMoney;

  int gridIndex = noStep;
  /// As of `Open`.
  std::optional<WithdrawalInfoResponseData> withdrawalInfoResponseData1;

  /// Opens it unless it is done, or the coins do not reach the first amount.
  static void OpenIfDue(int step);

  void Open(int step);
  void DoGuideAni(int step);
  void RefreshList(const WithdrawalInfoResponseData& answer, int index);
  void ShowMask(bool isShow, bool isOnly);

  void ClickRBWithDraw();
  void ClickOItem();
  void BtnWithdrawCash();

  /// Ends the tutorial for good.
  void Close();

 protected:
  void OnStart() override { mask->SetActive(false); }
};
