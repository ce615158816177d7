#pragma once

#include "engine/scene/component.h"

class Text;

/// The hint that says how much is missing to the next amount that can be withdrawn.
class WithdrawTips : public Component {
 public:
  Ref<Text> curDifferenceMoney;
  Ref<Text> curWithdraw;

  /// Brings the texts up to date; hides the hint when there is no such amount.
  void Init();
  void Close();

  /// The first provider's first amount that has times left, or 0.
  static float GetWithdrawalInfoMoney();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
