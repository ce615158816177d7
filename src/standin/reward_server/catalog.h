#pragma once

#include "sdk/wire/referral_records.h"
#include "sdk/wire/strategy_records.h"
#include "sdk/wire/withdrawal_records.h"

/// All that the stand-in server offers, as assets/reward_server/catalog.json gives it. Prices are in coins,
/// so one list serves every currency. Pictures are named by their file in the folder beside it.
struct Catalog {
  struct Amount {
    /// The price, or the least one when the player types the amount.
    int coins = 0;

    /// Above 0 when the player types the amount.
    int mostCoins = 0;
    int commissionCoins = 0;
    int timesADay = 1;

    bool IsTyped() const { return mostCoins > 0; }

    BOOST_DESCRIBE_CLASS(Amount, (), (coins, mostCoins, commissionCoins, timesADay), (), ())
  };

  struct Provider {
    int id = 0;
    std::string name;
    std::string logo;
    InputParams form;
    std::vector<Amount> amounts;

    int ItemId(std::size_t place) const { return id * 100 + static_cast<int>(place) + 1; }

    BOOST_DESCRIBE_CLASS(Provider, (), (id, name, logo, form, amounts), (), ())
  };

  struct Country {
    std::string code;
    std::string name;
    std::string currency;
    std::string flag;
    int coinsPerUnit = 1;
    std::vector<Provider> providers;

    /// Rounded down to hundredths, so that no balance promises more than it can pay.
    float Cash(std::int64_t coins) const;

    BOOST_DESCRIBE_CLASS(Country, (), (code, name, currency, flag, coinsPerUnit, providers), (), ())
  };

  struct Reward {
    int coins = 0;
    bool offersSecondVideo = false;

    BOOST_DESCRIBE_CLASS(Reward, (), (coins, offersSecondVideo), (), ())
  };

  /// The first is for players from anywhere else.
  std::vector<Country> countries;

  /// Paid in turn, round and round.
  std::vector<Reward> rewards;
  std::vector<ProductReferralData> products;
  ADStrategyData strategy;

  /// Throws `FatalError` when the file is missing or unsound.
  static Catalog Load();

  /// Null when there is none.
  const Country* FindCountry(const std::string& code) const;
  const Country& CountryOrFirst(const std::string& code) const;
};
BOOST_DESCRIBE_STRUCT(Catalog, (), (countries, rewards, products, strategy))
