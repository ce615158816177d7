#include "reward_ui/withdrawal/page/ui_withdraw_cash_item.h"

#include <fmt/core.h>

#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text/text.h"
#include "reward_ui/withdrawal/cash_text.h"

namespace {

/// The price moves up to make room for the commission's line.
constexpr Vec3 pricePosition{-115.6f, -44, 0};
constexpr Vec3 raisedPricePosition{-115.6f, -21, 0};

std::string CoinText(std::int64_t coins) { return NumberText::Format(coins, NumberText::coinFormat); }

}  // namespace

void UIWithdrawCashItem::Init(const PaymentProviders& provider, const PaymentProviderItem& item) {
  // First, since switching off gives the value its usual colour, and would undo the grey.
  Toggle& toggle = GetToggle();
  toggle.SetOn(false);

  paymentProviders = provider;
  data = item;
  txtValue->text = CashText(item.currencyCode, item.amount);
  txtLeftTip->text = fmt::format("{}/D", item.allTimes);
  remainTimes->text = fmt::format("({}/{})", item.remainTimes, item.allTimes);
  typedMark->SetActive(item.type == AmountType::typed);
  ShowPrice();
  GrayState(item.remainTimes == 0);

  toggle.onValueChanged.Clear();
  toggle.onValueChanged.Add(this, &UIWithdrawCashItem::ColorLeftTip);
  ColorLeftTip(false);
}

void UIWithdrawCashItem::ShowPrice() {
  const bool isCharged = data.commissionSwitch == 1;
  coins->text = CoinText(std::int64_t{data.coin} + (isCharged ? data.commissionCoin : 0));
  ConsumeCoins->text = fmt::format("{}+{}", CoinText(data.coin), data.commissionCoin);
  commission->text = "Commission: " + NumberText::Format(data.commissionAmount);
  ConsumeCoins->Object().SetActive(isCharged);
  commission->Object().SetActive(isCharged);
  Consume->SetLocalPosition(isCharged ? raisedPricePosition : pricePosition);
}

void UIWithdrawCashItem::ColorLeftTip(bool isOn) {
  txtLeftTip->color = Color::Hex(isOn ? 0xffffff : 0x637380);
}
