/*
 * Builds two strategy answers on the client, in the same form as the server's, so that they can be
 * stored in its place: one from the fallback ad ids among the resources, one from the ad settings.
 */
#include "sdk/core/built_in_strategies.h"

#include "engine/core/resources.h"
#include "sdk/config/fallback_ad_ids.h"
#include "sdk/config/os_ad_config_manager.h"

ADStrategyResponseData FallbackStrategy() {
  const auto ids = Resources::Require<FallbackAdIds>(FallbackAdIds::resourcePath);
  ADStrategyResponseData strategy;
  // The data is absent until emplaced. Nothing but the ad configuration is set here, so the
  // switches keep their defaults.
  strategy.data.emplace().adConf = AdConf{
      .IRONSOURCE = {"REWARDED_VIDEO", "INTERSTITIAL"},
      .MAX_ID = {.REWARDED_VIDEO = ids->fallbackMaxRewardAd, .INTERSTITIAL = ids->fallbackMaxInterAd},
      .TOPON_ID = {.REWARDED_VIDEO = ids->fallbackToponReward, .INTERSTITIAL = ids->fallbackToponInter}};
  return strategy;
}

ADStrategyResponseData TestStrategy() {
  auto& config = *OSAdConfigManager::I();
  const AdConf adConf{
      .MAX_ID = {.BANNER = config.maxBannerAd(),
                 .REWARDED_VIDEO = config.maxRewardAd(),
                 .INTERSTITIAL = config.maxInterAd(),
                 .SPLASH = config.maxOpenAd()},
      .TOPON_ID = {.REWARDED_VIDEO = config.TopOnReward(), .INTERSTITIAL = config.TopOnInter()},
      .maxAppKey = config.maxKey(),
      .topOnAppKey = config.TopOnKey(),
      .topOnAppId = config.TopOnId()};
  ADStrategyResponseData strategy;
  // Both switches have to be exactly 1, the value that OSGameManager compares them with.
  strategy.data = ADStrategyData{.earningSwitch = 1, .dsaSw = 1, .adConf = adConf};
  return strategy;
}
