#include "sdk/ads/gamify_manager.h"

#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "sdk/record/os_data_manager.h"
#include "standin/device/stand_in_device.h"

TEST(GamifyManager, OpensTheStrategysPageWithTheAdvertisingId) {
  std::vector<std::string> opened;
  Application::SetHost({.openLink = [&](const std::string& address) { opened.push_back(address); }});
  StandInDevice::Install();
  GamifyManager::Instance()->Init();

  OSDataManager::I()->SetADStrategyResponseData(
      FromJson<ADStrategyResponseData>(R"({"data": {"interactiveAdUrl": "https://example.com/__GAID__"}})"));
  GamifyManager::Instance()->OnButtonClick();
  GamifyManager::Instance()->Init();
  EXPECT_THAT(opened, testing::ElementsAre("https://example.com/" + StandInDevice::AdvertisingId()));
}
