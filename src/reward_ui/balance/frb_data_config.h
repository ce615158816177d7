/*
 * Describes the stages of the balance and supplies built-in defaults for them. InitBegin puts
 * those defaults in place, and FRBAccountManager::InitEnd then copies them and makes a trend item
 * from each stage whose key is new to the trend controller. Until InitBegin has run the
 * configuration is empty, and InitEnd refuses to go on.
 */
#pragma once

#include <optional>

#include "foundation/singleton/singleton.h"
#include "reward_ui/balance/frb_data.h"

namespace OrvixNative::Ads {

/// The conditions that go with a stage's amount.
struct WithDrawJsonMissionFalseData {
  int amount = 0;
  int number = 0;
  int dailyWithdrawalTimes = 1;
  int alreadyLevel = 0;
  int needLevel = 0;
  int alreadyLoginDays = 0;
  int needLoginDays = 0;
  int adWatchedCount = 0;
};

struct WithDrawMissionFalseData {
  std::vector<WithDrawJsonMissionFalseData> amountList;
};

}  // namespace OrvixNative::Ads

/// One stage. Its fields mean what those of `FRBTrendData` do.
struct AccountItemConfig {
  std::string key;
  int maxTimes = 0;
  int maxValue = 0;
  int easing = 0;
  float maxRate = 0;
  float minRate = 0;
  OrvixNative::Ads::WithDrawJsonMissionFalseData falseData;
};
// Lists the fields that have a namesake in FRBTrendData. Reflection does not see falseData, and a
// new field has to be added here to be seen.
BOOST_DESCRIBE_STRUCT(AccountItemConfig, (), (key, maxTimes, maxValue, easing, maxRate, minRate))

struct FRBAccountConfig {
  // Stages are searched in order for the first maxValue above the balance, so a later one is
  // reached only if its ceiling is higher than those before it. This one takes 1500 normal steps,
  // or 1000 big ones at 1.5 each.
  std::vector<AccountItemConfig> itemList = {{.key = "account_item_1",
                                              .maxTimes = 1500,
                                              .maxValue = 10000,
                                              .easing = static_cast<int>(E_FRBTrendEasing::SineOut),
                                              .maxRate = 1.5f,
                                              .minRate = 0.1f,
                                              .falseData = {.amount = 10000,
                                                            .number = 10000,
                                                            .dailyWithdrawalTimes = 1,
                                                            .needLevel = 30,
                                                            .needLoginDays = 17}}};
  int newUserReward = 880000;
  int firstFRBReward = 4280000;
};

struct FRBDataConfig : OrvixUtils::Singleton<FRBDataConfig> {
  // Calling it again puts the defaults back in place of any changes.
  void InitBegin() { accountConfig.emplace(); }

  std::optional<FRBAccountConfig> accountConfig;
};
