/*
 * Checks that the reward record reaches the preferences through CheckSave and what a new instance
 * reads back, with Destroy playing the end of a run.
 */
#include "sdk/record/os_data_manager.h"

#include <gmock/gmock.h>

TEST(RewardRecord, IsWrittenByTheCheckAndComesBackWithAnEmptyToken) {
  OSDataManager::I()->Init();
  OSDataManager::I()->SetUdCoin(12);
  EXPECT_FALSE(OSDataManager::I()->access_token());
  EXPECT_FALSE(Preferences::Has("OSOSDataSave"));
  OSDataManager::I()->CheckSave();
  EXPECT_EQ(Json::Parse(Preferences::GetString("OSOSDataSave")).Size(), 17u);

  OSDataManager::Destroy();
  OSDataManager::I()->Init();
  EXPECT_EQ(OSDataManager::I()->udCoin(), 12);
  // Before saving the token had no value; after loading it has one, the empty text.
  EXPECT_EQ(OSDataManager::I()->access_token(), "");
  EXPECT_EQ(OSDataManager::I()->ADStrategyResponseData().value().data.value().earningSwitch, 0);
}

TEST(RewardRecord, MakesItsClientIdOnceWithoutSaving) {
  const std::string id = OSDataManager::I()->cid();
  EXPECT_THAT(id, testing::MatchesRegex("homeId_6[0-9]{17}_.*_[A-Za-z0-9]{4}"));
  EXPECT_EQ(OSDataManager::I()->cid(), id);
  OSDataManager::I()->CheckSave();
  // Init was not called here, and making the id alone gives the check nothing to write.
  EXPECT_FALSE(Preferences::Has("OSOSDataSave"));
}
