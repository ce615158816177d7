#include "game/record/data_manager.h"

#include <gtest/gtest.h>

namespace {

constexpr char key[] = "GAMEDataSave";

TEST(DataManager, AFreshRecordIsWrittenOnlyOnceItHasChanged) {
  DataManager record;
  record.InitBegin();
  record.CheckSave();
  EXPECT_FALSE(Preferences::Has(key));

  record.SetLv(1);
  record.CheckSave();
  EXPECT_EQ(
      Preferences::GetString(key),
      R"({"lv":1,"preLv":0,"isFirstGame":true,"maxScore":0,"life":0,"coin":0,"playerLv":1,"propNumList":[2,2,2]})");
}

TEST(DataManager, PropsMissingFromAStoredRecordCountAsNoneAndCanBeGained) {
  Preferences::SetString(key, R"({"lv":7,"propNumList":[4]})");
  DataManager record;
  record.InitBegin();
  EXPECT_EQ(record.PropCount(Prop::addHole), 4);
  EXPECT_EQ(record.PropCount(Prop::addBox), 0);

  record.AddProp(Prop::addBox, 1);
  EXPECT_EQ(FromJson<DataSave>(Preferences::GetString(key)).propNumList, (std::vector{4, 0, 1}));
}

}  // namespace
