#include "sdk/bridge/yv_ad_bridge.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/bridge/java.h"
#include "foundation/threads/loom.h"
#include "sdk/bridge/ad_records.h"
#include "standin/device/stand_in_device.h"
#include "support/frames.h"

namespace {

using YVAD::YvAdBridge;

TEST(AdBridgeThreads, ReportsRaisedDuringTheStartArriveLaterInOrderOnTheMainThread) {
  JavaRef listener;
  const auto plugIn = std::make_shared<JavaObject>("com.bridge.and.BreltBridge");
  plugIn->Define("bindProxy", [&](JavaRef proxy) { listener = proxy; });
  plugIn->Define("init", [&](JavaRef) {
    std::jthread([&] {
      listener->Call("HandleAdResult", "to an empty slot");
      listener->Call("HandleAdStageEvent", "show", "ad");
      listener->Call("HandleNotifyDeviceInfo", "device");
    });
  });
  Java::RegisterClass(plugIn->ClassName()).Define("getInstance", [&] { return plugIn; });
  StandInDevice::Install();

  std::vector<std::string> heard;
  const auto hear = [&, main = std::this_thread::get_id()](const std::string& text) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    heard.push_back(text);
  };
  YvAdBridge::HandleNotifyDeviceInfo = hear;
  YvAdBridge::HandleAdStageEvent = [&](const auto& type, const auto& data) { hear(type + " " + data); };

  EXPECT_FALSE(YvAdBridge::IsReady("Video"));
  Quillmere::Loom::StartUp();
  YvAdBridge::Init("");
  EXPECT_EQ(listener->ClassName(), "com.tool.myAd.listener.BreltAdBridgeListener");
  EXPECT_TRUE(heard.empty());
  RunFrames();
  EXPECT_THAT(heard, testing::ElementsAre("show ad", "device"));
}

TEST(AdExtraData, KeepsItsKeysInOrderAndWritesAMissingTokenAsNull) {
  YVAD::AdExtraData request;
  request.SetData("1,2", "DOUBLE", std::nullopt, true, 1'800'000'000'000);
  EXPECT_EQ(request.Text(),
            R"({"clickPos":"1,2","scene":"DOUBLE","accessToken":null,"isCoin":true,"st":1800000000000})");
}

}  // namespace
