/*
 * Checks that a device keeps its two ids from run to run, even when the preference store is
 * damaged, and that ids found in an older store are taken over. Each run opens the store, installs
 * the device on the same folder, reads the ids and closes the store again.
 */
#include "standin/device/stand_in_device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/preferences.h"
#include "engine/platform/temporary_folder.h"

namespace {

struct StandInDeviceIds : testing::Test {
  // The destructor body runs before the folder member is destroyed, so the store is closed before
  // its files go.
  ~StandInDeviceIds() override { Preferences::Close(); }

  /// A new run on the same data folder.
  std::pair<std::string, std::string> IdsOfARun() {
    Preferences::Open(folder.Path());
    StandInDevice::Install(folder.Path());
    auto ids = std::pair(StandInDevice::AndroidId(), StandInDevice::AdvertisingId());
    Preferences::Close();
    return ids;
  }

  TemporaryFolder folder;
};

TEST_F(StandInDeviceIds, OutliveAStoreThatIsMovedAside) {
  const auto first = IdsOfARun();
  EXPECT_EQ(IdsOfARun(), first);
  // Overwrites the first 200 bytes in place. The temporary stream closes at the end of the
  // statement, so the damage is on disk before the next run opens the store.
  std::fstream(folder / "preferences.db").seekp(0) << std::string(200, 'x');
  EXPECT_EQ(IdsOfARun(), first);
  EXPECT_TRUE(std::filesystem::exists(folder / "preferences.db.damaged"));
}

TEST_F(StandInDeviceIds, AreTakenOverFromTheStoreOfAnEarlierVersion) {
  Preferences::Open(folder.Path());
  Preferences::SetString("standin.androidId", "00112233aabbccdd");
  Preferences::SetString("standin.advertisingId", "00112233445566778899aabbccddeeff");
  Preferences::Close();

  const auto ids =
      std::pair<std::string, std::string>("00112233aabbccdd", "00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_EQ(IdsOfARun(), ids);
  Preferences::Open(folder.Path());
  // The ids are copied and not moved: the old entry is still there after the takeover.
  EXPECT_EQ(Preferences::GetString("standin.androidId"), "00112233aabbccdd");
  Preferences::Close();
  EXPECT_EQ(IdsOfARun(), ids);
}

}  // namespace
