/*
 * Sends ad events to the reward server, and device and attribution facts to analytics.
 * SubscribeImpressions merges new attribution into tenjinProperties, and the routines that
 * GetAttributionInfo starts, one for each key, read that shared map while they wait for late keys.
 * A flag in the record links the device report with the reward count: StartReported sets it, and
 * AdRewardTenjin counts nothing before it is set.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "foundation/text/strings.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/analytics/game_dot.h"
#include "sdk/analytics/game_dot_manager.h"
#include "sdk/analytics/thinking_analytics_manager.h"
#include "sdk/client/http_handle.h"
#include "sdk/config/date_time_extend.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/record/os_data_manager.h"

namespace {

constexpr int attributionPasses = 5;
constexpr auto attributionPause = 5000ms;

template <class Data>
Task<> Push(const char* begins, const char* ends, std::string type, Data data) {
  PushOf<Data> request;
  request.ts = std::to_string(DateTimeExtend::UnixMilliseconds());
  request.type = type;
  request.data = data;
  Log::Info("{}{}", begins, request.Body());
  co_await HttpHandleManager::I()->Push(request);
  Log::Info("{}", ends);
}

}  // namespace

Task<> OSGameManager::PushServer(std::string type, AD_CLICK data) {
  co_await Push("向服务器上报广告点击开始 ", "向服务器上报广告点击结束", type, data);
}

Task<> OSGameManager::PushServer_AD_SHOW(std::string type, AD_SHOW data) {
  co_await Push("向服务器上报广告展示开始 ", "向服务器上报广告展示结束", type, data);
}

void OSGameManager::StartReported() {
  OSDataManager& record = *OSDataManager::I();
  Log::Info("延迟激活tenjin上报第一次看广告后开启 {}", Strings::FromFlag(record.IsFistLookAd()));
  if (record.IsFistLookAd()) return;
  // Set before the report, so that a later call returns above.
  record.SetIsFistLookAd(true);
  Log::Info("激活tenjin上报");
  EventTa();
}

void OSGameManager::EventTa() {
  const auto& device = OSDataManager::I()->deviceInfo;
  if (!device) return;
  ThinkingAnalyticsManager& analytics = *ThinkingAnalyticsManager::I;
  if (device->vpn) {
    AnalyticsSdk::SetUserProperty("VPN", "vpn");
    analytics.TrackValue("VPN", "true");
  }
  if (device->root) analytics.TrackValue("root", "true");
  if (device->adb) analytics.TrackValue("adb", "true");
  if (device->emulator) analytics.TrackValue("emulator", "true");
  if (device->mcc.empty() || device->mcc == "0") analytics.TrackValue("mcc_empty", "");
}

void OSGameManager::SubscribeImpressions(const std::map<std::string, std::string>& properties) {
  Log::Info("tenjin信息上报数数的数据开始");
  for (const auto& [key, value] : properties) {
    tenjinProperties[key] = value;
    Log::Info(" tenjin信息 +  {}  + {}", value, key);
  }
  GetAttributionInfo();
}

void OSGameManager::GetAttributionInfo() {
  Log::Info("tenjin信息上报数数的数据+  {}", tenjinProperties.size());
  // The reports are not awaited. Each key has a routine of its own, so a missing one does not hold
  // up the others.
  for (const char* key : {"ad_network", "campaign_id", "campaign_name", "creative_name", "site_id"}) {
    ReportAttribution(key);
  }
  Log::Info("tenjin信息上报数数");
}

// The key is taken by value because the routine outlives the call. With five passes 5 s apart, a
// key that stays missing is written as "unKnow" on the last pass, 20 s after the start; a known
// one is set on the first pass, and the routine ends 5 s later.
Task<> OSGameManager::ReportAttribution(std::string key) {
  if (IsVPNAndEmulator()) co_return;
  for (int pass = 1; pass <= attributionPasses; ++pass) {
    if (tenjinProperties.contains(key)) {
      AnalyticsSdk::SetUserProperty(key, tenjinProperties[key]);
    } else if (pass == attributionPasses) {
      AnalyticsSdk::SetUserProperty(key, "unKnow");
    }
    co_await Delay(attributionPause);
    // A key that came meanwhile has started a routine of its own.
    if (tenjinProperties.contains(key)) co_return;
  }
}

bool OSGameManager::IsVPNAndEmulator() const {
  Log::Info("使用vpn/emulator回传tenjin");
  return false;
}

void OSGameManager::AdRewardTenjin() {
  if (!OSDataManager::I()->IsFistLookAd()) return;
  // The counter rises on each call that gets here, listed or not. With the default list the third
  // call sends nothing, and the fifth sends an event whose name ends in 5.
  if (std::ranges::count(adRewardTenjinList, ++adRewardTenjin) == 0) return;
  Log::Info("上报Tenjin奖励广告次数  {}{}次", GameDot::AdReward_Tenjin, adRewardTenjin);
  GameDotManager::I()->CustomerEvent(GameDot::AdReward_Tenjin + std::to_string(adRewardTenjin));
}
