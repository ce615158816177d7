#include "standin/reward_server/withdrawal_desk.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace WithdrawalDesk {
namespace {

constexpr std::int64_t reviewMs = 60'000;
constexpr std::int64_t dayMs = 86'400'000;

using Orders = std::vector<Order>;

Orders CurrentOrders(Visit& visit) {
  visit.ledger.CompleteOrdersPlacedUpTo(visit.now - reviewMs);
  return visit.ledger.Orders(visit.account);
}

int TimesLeft(const Visit& visit, const Orders& orders, int item, const Catalog::Amount& amount) {
  const auto today = std::ranges::count_if(orders, [&](const Order& order) {
    return order.item == item && order.placedAt / dayMs == visit.now / dayMs;
  });
  return std::max(0, amount.timesADay - static_cast<int>(today));
}

float PendingCash(const Visit& visit, const Orders& orders) {
  std::int64_t coins = 0;
  for (const Order& order : orders) {
    if (order.status == OrderStatus::underReview) coins += order.coins;
  }
  return visit.Country().Cash(coins);
}

PaymentProviderItem Item(const Visit& visit, const Orders& orders, int id, const Catalog::Amount& amount) {
  const Catalog::Country& country = visit.Country();
  return {.id = id,
          .amount = country.Cash(amount.coins),
          .coin = amount.coins,
          .currencyCode = country.currency,
          .remainTimes = TimesLeft(visit, orders, id, amount),
          .allTimes = amount.timesADay,
          .commissionAmount = country.Cash(amount.commissionCoins),
          .commissionCoin = amount.commissionCoins,
          .commissionSwitch = amount.commissionCoins > 0,
          .maxWithdrawalAmount = amount.mostCoins / country.coinsPerUnit,
          .minWithdrawalAmount = amount.IsTyped() ? amount.coins / country.coinsPerUnit : 0,
          .type = amount.IsTyped() ? AmountType::typed : AmountType::fixed};
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == text.npos; }

void CheckPayee(const WithdrawalRequestData& request, const InputParams& form) {
  if (IsBlank(request.accountNo)) throw Refusal{"Please enter your account."};
  if (form.fullName.require == "t" && IsBlank(request.fullName))
    throw Refusal{"Please enter your full name."};
  if (form.document.require != "t") return;
  if (IsBlank(request.documentId) || std::ranges::count(form.document.documentType, request.documentType,
                                                        &DocumentType::requestValue) == 0) {
    throw Refusal{"Please enter your document."};
  }
}

/// The offered item that a request asks for, once its payee's details are found complete.
PaymentProviderItem ChosenItem(Visit& visit, const WithdrawalRequestData& request) {
  for (const PaymentProviders& provider : Info(visit).paymentProviders) {
    for (const PaymentProviderItem& item : provider.items) {
      if (provider.id == request.paymentProviderId && item.id == request.paymentProviderItemId &&
          item.type == request.withdrawalType) {
        CheckPayee(request, provider.inputParams);
        return item;
      }
    }
  }
  throw Refusal{"This amount is not available."};
}

int Price(const Visit& visit, const PaymentProviderItem& item, int typedAmount) {
  if (item.type == AmountType::fixed) return item.coin;
  if (typedAmount < item.minWithdrawalAmount || typedAmount > item.maxWithdrawalAmount) {
    throw Refusal{fmt::format("Enter an amount from {} {} to {}.", item.currencyCode,
                              item.minWithdrawalAmount, item.maxWithdrawalAmount)};
  }
  return typedAmount * visit.Country().coinsPerUnit;
}

WithdrawalRecordData Row(const Visit& visit, const Order& order) {
  const Catalog::Country& country = visit.catalog.CountryOrFirst(order.country);
  return {.amount = country.Cash(order.coins),
          .coin = order.coins,
          .status = order.status,
          .createTime = fmt::format("{:%Y-%m-%d %H:%M}", fmt::localtime(std::time_t{order.placedAt / 1000})),
          .orderId = order.id,
          .currencyCode = country.currency,
          .commissionSwitch = order.commissionCoins > 0,
          .commissionAmount = country.Cash(order.commissionCoins),
          .commissionCoin = order.commissionCoins,
          .countryCode = country.code};
}

}  // namespace

WithdrawalInfoData Info(Visit& visit) {
  const Catalog::Country& country = visit.Country();
  const Orders orders = CurrentOrders(visit);
  WithdrawalInfoData info{.udAmount = country.Cash(visit.account.coins),
                          .udAvailableAmount = country.Cash(visit.account.coins),
                          .udPendingAmount = PendingCash(visit, orders),
                          .udCoin = visit.account.coins,
                          .countryCode = country.code,
                          .currencyCode = country.currency,
                          .nationalFlagUrl = visit.PictureUrl(country.flag)};
  for (const Catalog::Provider& provider : country.providers) {
    PaymentProviders tab{.id = provider.id,
                         .name = provider.name,
                         .logoUrl = visit.PictureUrl(provider.logo),
                         .accountNoType = provider.form.accountNo.inputType,
                         .inputParams = provider.form};
    for (const Catalog::Amount& amount : provider.amounts) {
      tab.items.push_back(Item(visit, orders, provider.ItemId(tab.items.size()), amount));
    }
    info.paymentProviders.push_back(std::move(tab));
  }
  return info;
}

WithdrawalData Withdraw(Visit& visit) {
  const auto request = FromJson<WithdrawalRequestData>(visit.body);
  const PaymentProviderItem item = ChosenItem(visit, request);
  if (item.remainTimes == 0) throw Refusal{"No withdrawals of this amount are left today."};
  const int price = Price(visit, item, request.customWithdrawalAmount);
  const int cost = price + item.commissionCoin;
  if (cost > visit.account.coins) throw Refusal{"Your balance is too low."};

  const Catalog::Country& country = visit.Country();
  visit.account.coins -= cost;
  visit.ledger.Save(visit.account);
  const int orderId = visit.ledger.AddOrder(visit.account, {.item = item.id,
                                                            .country = country.code,
                                                            .coins = price,
                                                            .commissionCoins = item.commissionCoin,
                                                            .status = OrderStatus::underReview,
                                                            .placedAt = visit.now});
  return {.orderId = std::to_string(orderId),
          .reduceCoin = cost,
          .reduceAmount = cost / country.coinsPerUnit,
          .udAmount = country.Cash(visit.account.coins),
          .udAvailableAmount = visit.account.coins / country.coinsPerUnit,
          .udPendingAmount = static_cast<int>(PendingCash(visit, CurrentOrders(visit))),
          .udCoin = visit.account.coins,
          .status = OrderStatus::underReview,
          .currencyCode = country.currency,
          .commissionAmount = item.commissionAmount,
          .commissionCion = item.commissionCoin};
}

WithdrawalRecordListData History(Visit& visit) {
  const auto request = FromJson<WithdrawalRecordRequestData>(visit.body);
  WithdrawalRecordListData list;
  int place = 0;
  for (const Order& order : CurrentOrders(visit)) {
    if (request.status != 0 && order.status != request.status) continue;
    if (request.pageSize <= 0 || place++ / request.pageSize + 1 == std::max(request.pageNum, 1)) {
      list.record.push_back(Row(visit, order));
    }
  }
  return list;
}

WithdrawalOrderQueryData Query(Visit& visit) {
  const Orders orders = CurrentOrders(visit);
  const auto order =
      std::ranges::find(orders, FromJson<WithdrawalOrderQueryRequestData>(visit.body).orderId, &Order::id);
  if (order == orders.end()) throw Refusal{"There is no such order."};
  // A history row has every field of this answer, under the same names.
  return FromJsonValue<WithdrawalOrderQueryData>(ToJsonValue(Row(visit, *order)));
}

}  // namespace WithdrawalDesk
