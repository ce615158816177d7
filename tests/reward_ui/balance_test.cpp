#include <gmock/gmock.h>

#include <set>

#include "engine/core/log.h"
#include "engine/data/preferences.h"
#include "reward_ui/balance/frb_account_manager.h"
#include "reward_ui/balance/frb_data_design.h"
#include "reward_ui/balance/remote_data_manager.h"
#include "support/log_capture.h"

namespace {

using enum E_FRBTrendValue;
using testing::ElementsAre;

constexpr char recordKey[] = "FRBAccountFRBAccountDataSave";

template <class Draw>
std::set<int> AllDrawn(Draw draw) {
  std::set<int> drawn;
  for (int i = 0; i < 500; ++i) drawn.insert(draw());
  return drawn;
}

TEST(LocalBalance, BeforeInitialisationNothingChanges) {
  const LogCapture log;
  FRBAccountManager& account = *FRBAccountManager::I();
  account.AddValue(5, Normal);
  account.Clear();
  account.Save();
  EXPECT_EQ(account.GetValue(Big), 0);
  EXPECT_EQ(account.balance(), 0);
  EXPECT_FALSE(Preferences::Has(recordKey));
  EXPECT_EQ(log.Count("before initialisation"), 4);
}

TEST(LocalBalance, GainsKeepToTheirRangesAndEndNearTheGoal) {
  RemoteDataManager::I()->Init();
  FRBAccountManager& account = *FRBAccountManager::I();
  Log::SetEnabled(false);
  EXPECT_THAT(AllDrawn([&] { return account.GetValue(Normal); }), ElementsAre(8, 9, 10, 11, 12));
  EXPECT_THAT(AllDrawn([&] { return account.GetValue(Big); }), ElementsAre(12, 13, 14, 15, 16, 17, 18));
  EXPECT_THAT(AllDrawn([&] { return account.GetValue(Small); }), ElementsAre(1, 5, 6, 7, 8, 9));

  account.AddValue(8999, Custom);
  EXPECT_THAT(AllDrawn([&] { return account.GetValue(Big); }), ElementsAre(0));
}

TEST(LocalBalance, ABookingPastTheLastStageGoesToThatStageAsASmallOneAndIsSaved) {
  Preferences::SetString(recordKey, R"({"balance":10000})");
  RemoteDataManager::I()->Init();
  FRBAccountManager::I()->AddValue(7, Big);
  RemoteDataManager::I()->CheckSave();
  const FRBTrendData& item = *FRBDataDesign::trendCtrl.GetData("account_item_1");
  EXPECT_EQ(item.currentValue, 7);
  EXPECT_FLOAT_EQ(item.currentTimes, 0.1f);
  EXPECT_EQ(Preferences::GetString(recordKey), R"({"balance":10007})");
}

TEST(LocalBalance, AGainStopsAtTheCeilingAndTheLastStepTakesTheCrumbs) {
  FRBTrendStrategy strategy;
  const FRBTrendData nearlyFull{.maxTimes = 10, .maxValue = 100, .currentValue = 90, .predeterminedValue = 5};
  EXPECT_EQ(strategy.GetValue(nearlyFull, Normal), 5);
  const FRBTrendData lastStep{.maxTimes = 10, .currentTimes = 9, .maxValue = 1000, .currentValue = 905};
  EXPECT_THAT(AllDrawn([&] { return strategy.GetValue(lastStep, Normal); }), ElementsAre(95));
}

TEST(LocalBalance, EachCurveHasItsInverseAlsoPastTheCeiling) {
  const float atAQuarter[] = {0.25f, 0.38268f, 0.4375f, 0.57813f, 0.66144f};
  for (int easing = 0; easing < 5; ++easing) {
    const FRBTrendData item{.maxTimes = 100, .maxValue = 1000, .easing = easing};
    FRBTrendStrategy strategy;
    strategy.GetValue(item, Normal);
    EXPECT_NEAR(strategy.GetProgress(25), atAQuarter[easing], 1e-4);
    EXPECT_NEAR(FRBTrendStrategy::GetBaseTimes(item, atAQuarter[easing] * 1000), 25, 0.01);
    EXPECT_EQ(FRBTrendStrategy::GetBaseTimes(item, 1200), 100);
  }
}

TEST(LocalBalance, FixedTablesAddUpTheValuesWhoseStateIsOne) {
  FRBDataDesign::I()->InitBegin(
      R"({"fixedDatas": [{"key": "gifts", "itemList": [5, 7, 9], "itemStateList": [1, 0]}]})");
  FRBFixedCtrl& tables = FRBDataDesign::fixedCtrl;
  EXPECT_EQ(tables.GetAccount("gifts"), 5);
  tables.SetState("gifts", 1, 1);
  EXPECT_EQ(tables.GetAccount("gifts"), 12);
  EXPECT_EQ(tables.GetInfo("gifts", 1), std::pair(7, 1));
  EXPECT_EQ(tables.GetInfo("other", 1), std::pair(-1, -1));
}

}  // namespace
