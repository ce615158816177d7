#pragma once

#include "reward_ui/top_bar/balance_block.h"

class Button;

/// The coin balance with its currency, the withdraw button and the hint beside it.
class RpInfoRoot : public BalanceBlock {
 public:
  /// This block may open the withdrawal tutorial.
  bool isRefWithdraw = false;
  /// This block is where the coins fly to.
  bool isPos = false;
  Ref<Text> moneyStyleTex;

  /// Shows the stored balance; a rise plays the gain.
  void RefreshRedBagNum();

  /// For new withdrawal info: starts the tutorial once the balance reaches the first amount.
  void RequestWithDrawState();

  /// True while there is no withdrawal info with a provider.
  static bool CheckWithdrawalInfoResponseData();

  void RefreshIbu() { Object().SetActive(false); }
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char btnWithdraw[] = "btnWithdraw";
  };

  void OnBtnClick(Button& button);

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  bool OnMessage(const Message& message) override;

 private:
  /// The count shown last.
  double redbagNum = 0;
};
