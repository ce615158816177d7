/*
 * Saves described structs as JSON text in Preferences and reads them back through a RecordService,
 * including text that is damaged, then copies and converts values with SerializeTool.
 */
#include <gtest/gtest.h>

#include "foundation/records/record_service.h"
#include "foundation/records/serializable_dictionary.h"
#include "foundation/records/serialize_tool.h"
#include "support/log_capture.h"

struct Purse {
  int coins = 5;
  OrvixUtils::SerializableDictionary<std::string, int> counts;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (coins, counts))

namespace {

using namespace OrvixUtils;

// Makes the protected or inherited members it names reachable for the tests and loads the record
// on construction, so a new instance reads what was stored.
struct PurseService : RecordService<Purse> {
  PurseService() : RecordService("GAME") { Init(); }
  using RecordService::Edit;
  using RecordService::mData;
};

TEST(RecordStore, WritesOnlyAtTheCheckAndReadsBack) {
  PurseService service;
  service.CheckSave();
  // Editing only marks the record; the text appears in Preferences at the next CheckSave.
  service.Edit() = {7, {{"a", 1}, {"b", 2}}};
  EXPECT_FALSE(SaveManager::I()->HasSave<Purse>("GAME"));
  service.CheckSave();
  EXPECT_EQ(Preferences::GetString("GAMEPurse"), R"({"coins":7,"counts":{"keys":["a","b"],"values":[1,2]}})");
  EXPECT_EQ(PurseService().mData.counts.at("b"), 2);

  service.InitBegin(R"({"counts":{"keys":["a","c"],"values":[1]}})");
  // Keys and values are paired as far as both go, so "c" without a value is dropped.
  EXPECT_EQ(service.mData.counts.size(), 1u);
}

TEST(RecordStore, SetsADamagedTextAsideAndKeepsTheDefaults) {
  // The first text has a readable coins of 9, yet the record is refused as a whole and keeps 5.
  // The log names the key but must not quote the contents.
  for (const char* damaged : {R"({"coins":9,"counts":"secret"})", R"({"coins":9,"secret)", "[]"}) {
    LogCapture log;
    Preferences::SetString("GAMEPurse", damaged);
    PurseService service;
    service.Save();
    EXPECT_EQ(service.mData.coins, 5);
    EXPECT_EQ(Preferences::GetString("GAMEPurse.damaged"), damaged);
    EXPECT_TRUE(log.Has("GAMEPurse"));
    EXPECT_FALSE(log.Has("secret"));
  }
}

struct Wallet {
  std::string owner = "me";
  int coins = 0;
};
BOOST_DESCRIBE_STRUCT(Wallet, (), (owner, coins))

TEST(SerializeTool, CopiesByNameAndWritesGrids) {
  const auto wallet = SerializeTool::CloneObject<Purse, Wallet>({});
  EXPECT_EQ(wallet.coins, 5);
  // Purse has no owner, so the default of Wallet stays.
  EXPECT_EQ(wallet.owner, "me");
  const auto rows =
      SerializeTool::Load2DFromString<int>("1|2/3", [](auto cell) { return std::stoi(cell); }, '|', '/');
  EXPECT_EQ(SerializeTool::Save2DToString(rows), "1,2;3");
}

}  // namespace
