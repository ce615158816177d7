#pragma once

#include "reward_ui/withdrawal/page/amount_tile.h"
#include "sdk/wire/withdrawal_records.h"

/// One of a provider's amounts, with its price in coins and how often it can still be had today.
class UIWithdrawCashItem : public AmountTile {
 public:
  Ref<Text> txtLeftTip;
  Ref<Text> remainTimes;
  /// The price with the commission, and the block that holds it.
  Ref<Text> coins;
  Ref<SceneObject> Consume;
  /// Shown only with a commission.
  Ref<Text> ConsumeCoins;
  Ref<Text> commission;
  /// Shown when the player types the amount.
  Ref<SceneObject> typedMark;

  /// Not in use.
  Ref<SceneObject> goRemainTimesRoot, xian;

  PaymentProviders paymentProviders;
  PaymentProviderItem data;

  /// Leaves the tile unchosen.
  void Init(const PaymentProviders& provider, const PaymentProviderItem& item);

 private:
  void ShowPrice();
  void ColorLeftTip(bool isOn);
};
