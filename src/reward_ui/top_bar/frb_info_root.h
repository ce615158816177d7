#pragma once

#include "reward_ui/top_bar/balance_block.h"

class Button;
class Image;

/// The "$" balance, shown only with the earning switch on.
class FRBInfoRoot : public BalanceBlock {
 public:
  /// The share of `UIFRBWithdraw::goal` that has been reached.
  Ref<Image> bar;
  int mMinWithdrawNum = 50000000;

  /// Shows the balance; any change plays the gain.
  void RefreshRedBagNum();

  /// Sets the bar.
  void Init();
  void InitUI() { Init(); }
  void RequestWithDrawTaskState_Succ() {}
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char btnWithdraw[] = "btnWithdraw";
  };

  void OnBtnClick(Button& button);

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  bool OnMessage(const Message& message) override;

 private:
  int redbagNum = 0;
  bool _isFirst = true;
};
