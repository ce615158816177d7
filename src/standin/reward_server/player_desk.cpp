#include "standin/reward_server/player_desk.h"

#include <fmt/core.h>

#include <algorithm>

#include "sdk/wire/push_records.h"

namespace PlayerDesk {
namespace {

/// Keeps a balance far inside the 32 bits that it travels in.
constexpr int mostCoins = 1'000'000'000;

}  // namespace

InfoData Info(Visit& visit) {
  return {.udCoin = visit.account.coins,
          .udAmount = visit.Country().Cash(visit.account.coins),
          .countryCode = visit.Country().code,
          .userNo = fmt::format("{:08}", visit.account.id),
          .currencyCode = visit.Country().currency};
}

ChangeCountryListData Countries(Visit& visit) {
  ChangeCountryListData list;
  for (const auto& country : visit.catalog.countries) {
    ChangeCountryData row{.countryCode = country.code,
                          .countryName = country.name,
                          .nationalFlagUrl = visit.PictureUrl(country.flag)};
    for (const auto& provider : country.providers) {
      row.paymentProvidersLogoUrl.push_back(visit.PictureUrl(provider.logo));
    }
    list.detail.push_back(std::move(row));
  }
  return list;
}

CountryResponseData ChangeCountry(Visit& visit) {
  const auto request = FromJson<ChangeCountryRequestData>(visit.body);
  if (!visit.catalog.FindCountry(request.countryCode)) throw Refusal{"This country is not available."};
  visit.account.country = request.countryCode;
  visit.ledger.Save(visit.account);
  return {};
}

RewardData Reward(Visit& visit) {
  const bool isSecondVideo = FromJson<RewardRequestData>(visit.body).scene == "DOUBLE";
  Account& account = visit.account;
  const auto& reward = visit.catalog.rewards[account.rewardCount++ % visit.catalog.rewards.size()];
  account.coins = std::min(account.coins + reward.coins, mostCoins);
  visit.ledger.Save(account);

  const auto cashText = [&](int coins) { return fmt::format("{:.2f}", visit.Country().Cash(coins)); };
  return {.udAmount = cashText(account.coins),
          .rewardAmount = cashText(reward.coins),
          .udCoin = std::to_string(account.coins),
          .rewardCoin = std::to_string(reward.coins),
          .currencyCode = visit.Country().currency,
          .doubleSwitch = reward.offersSecondVideo && !isSecondVideo ? "t" : "f"};
}

ADStrategyData Strategy(Visit& visit) {
  FromJson<ADStrategyRequestData>(visit.body);
  return visit.catalog.strategy;
}

ProductReferralListData Products(Visit& visit) {
  ProductReferralListData list{visit.catalog.products};
  for (auto& product : list.products) product.iconUrl = visit.PictureUrl(product.iconUrl);
  return list;
}

Json Push(Visit& visit) {
  FromJson<PushRequestData>(visit.body);
  return Json::Object();
}

}  // namespace PlayerDesk
