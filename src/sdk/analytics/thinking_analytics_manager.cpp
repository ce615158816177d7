/*
 * Builds the properties of each analytics event, logs them and hands them to the SDK. `Init` comes
 * first: it starts the SDK, then sets the device, the account and the shared properties. Every
 * event passes through `TrackEvent`. The two button methods also keep their properties in members,
 * which the later click and show events send again, so a button's own event has to precede those.
 */
#include "sdk/analytics/thinking_analytics_manager.h"

#include <fmt/chrono.h>

#include "engine/core/log.h"
#include "foundation/text/strings.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/config/os_ad_config_manager.h"
#include "sdk/record/os_data_manager.h"

namespace {

// Only `birthday` and `appcode` can differ between calls; `birthday` holds the local time of the
// call, to the second.
Json SuperProperties(const std::string& appcode) {
  const Json sample = Json::Object({{"key", "value"}});
  Json samples;
  samples.Add(sample);
  return Json::Object({{"channel", "ta"},
                       {"age", 1},
                       {"isSuccess", true},
                       {"birthday", fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time(nullptr)))},
                       {"object", sample},
                       {"object_arr", samples},
                       {"arr", std::vector<std::string>{"value"}},
                       {"appcode", appcode}});
}

Json ButtonProperties(const std::string& adType, const std::string& position, const std::string& positionType,
                      const std::string& placementId) {
  return Json::Object({{"ad_type", adType},
                       {"ad_position", position},
                       {"ad_position_type", positionType},
                       {"placement_id", placementId}});
}

// Text for the log line only: {"a":"x","b":null,"c":3} becomes "a:x;b:;c:3". Nothing is escaped,
// so do not parse it back.
std::string Listed(const Json& properties) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : properties.Members()) {
    pairs.push_back(key + ":" + (value.IsString() ? value.AsString() : value.IsNull() ? "" : value.Text()));
  }
  return Strings::Join(pairs, ";");
}

}  // namespace

void ThinkingAnalyticsManager::Init() {
  using namespace AnalyticsSdk;
  auto& config = *OSAdConfigManager::I();
  // Reading the record here means that a missing one throws before anything has reached the SDK.
  const std::string& androidId = OSDataManager::I()->deviceInfo.value().androidId;
  // App code "game1" on device "ab12" gives the account "game1@ab12", so one device has a separate
  // account under each app code.
  const std::string accountId = config.TaAppcode() + "@" + androidId;

  AnalyticsSdk::Init(config.TaAppID(), config.TaServerURL());
  SetDistinctId(androidId);
  Login(accountId);
  Log::Info("登录后数数账号ID{}", accountId);
  SetSuperProperties(SuperProperties(config.TaAppcode()));
  // The flags add up to 1 + 2 + 16 + 32 = 51; the two scene events, 64 and 128, stay off.
  EnableAutoEvents(appStart | appEnd | appCrash | appInstall);
  SetUserProperty("appcode", config.TaAppcode());
  Log::Info("ta初始化");
}

void ThinkingAnalyticsManager::TrackEvent(const std::string& eventName, const Json& properties) {
  // Logged before sending, so the event is in the log even if the SDK call throws.
  Log::Info("ta上报:{}", Listed(properties));
  AnalyticsSdk::Track(eventName, properties);
}

void ThinkingAnalyticsManager::TrackValue(const std::string& eventName, Json value) {
  // `TrackValue("FlyBoxClick", 1)` sends the event "FlyBoxClick" with {"FlyBoxClick":1}.
  TrackEvent(eventName, Json::Object({{eventName, std::move(value)}}));
}

void ThinkingAnalyticsManager::TrackButton_showEvent(const std::string& adType, const std::string& position,
                                                     const std::string& positionType,
                                                     const std::string& placementId) {
  // `TrackButton_clickEvent` and `TrackAd_ShowEvent` send this object until another button is
  // shown. Before the first button they send an empty object.
  properties_ad = ButtonProperties(adType, position, positionType, placementId);
  TrackEvent("button_show", properties_ad);
}

void ThinkingAnalyticsManager::TrackButton_click_InterstitialEvent(const std::string& adType,
                                                                   const std::string& position,
                                                                   const std::string& positionType,
                                                                   const std::string& placementId) {
  // Kept apart from `properties_ad`, so an interstitial between a button's show and its click
  // leaves that button's properties as they were.
  properties_ad_Interstitial = ButtonProperties(adType, position, positionType, placementId);
  TrackEvent("button_click_Interstitial", properties_ad_Interstitial);
}

void ThinkingAnalyticsManager::TrackGetCoinEvent(const std::string& countryCode, const std::string& adFormat,
                                                 const std::string& adSource, const std::string& networkName,
                                                 int coinNum) {
  TrackEvent("RewardCoin", Json::Object({{"country_Code", countryCode},
                                         {"ad_Format", adFormat},
                                         {"ad_Source", adSource},
                                         {"networkName", networkName},
                                         {"coinNum", coinNum}}));
}

void ThinkingAnalyticsManager::TrackGetCoinEvent(int coinNum) {
  // The source is read but not cleared, so later calls repeat it until it is set anew.
  if (!tACoinData) return;
  TrackGetCoinEvent(tACoinData->countryCode, tACoinData->adFormat, tACoinData->adSource,
                    tACoinData->networkName, coinNum);
}

void ThinkingAnalyticsManager::TrackCashEvent(int cashPosition, float cashRevenue, bool succeeded) {
  // `cashState` carries only the outcome, as a fixed prefix plus the flag's text; the amount goes
  // in `cashRevenue`.
  TrackEvent("Cash", Json::Object({{"cashPosition", cashPosition},
                                   {"cashRevenue", cashRevenue},
                                   {"cashState", "cashRevenue_" + Strings::FromFlag(succeeded)}}));
}

// Only the figure sent is scaled: 2.5 for a thousand impressions goes out as 0.0025, while `ad`
// keeps 2.5.
void ThinkingAnalyticsManager::TrackRevenue(const std::string& eventName, const AdRevenue& ad) {
  // This one mediation reports the price of a thousand impressions.
  const double revenue = ad.adSource == "TopOn" ? ad.revenue / 1000 : ad.revenue;
  TrackEvent(eventName, Json::Object({{"country_Code", ad.countryCode},
                                      {"revenue", revenue},
                                      {"ad_UnitId", ad.adUnitId},
                                      {"ad_Format", ad.adFormat},
                                      {"ad_Source", ad.adSource},
                                      {"networkName", ad.networkName},
                                      {"placement", ad.placement}}));
}
