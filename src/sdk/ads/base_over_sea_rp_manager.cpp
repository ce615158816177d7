/*
 * Answers each request at once, with a log line in place of an ad.
 */
#include "sdk/ads/base_over_sea_rp_manager.h"

#include "engine/core/log.h"

namespace OverSeaSDK {

void BaseOverSeaRPManager::ShowReward(bool, CoinsChangedCallback callBack) {
  // The game's slot hears the result before the caller does, and the caller gets an empty answer
  // with it.
  if (onReward) onReward(isSuccess, "1");
  Log::Info("激励视屏播放成功");
  if (callBack) callBack(isSuccess, {});
}

void BaseOverSeaRPManager::ShowInterAd() { Log::Info("插屏播放"); }

void BaseOverSeaRPManager::ShowBanner() { Log::Info("Banner播放"); }

void BaseOverSeaRPManager::CloseBanner() { Log::Info("Banner关闭"); }

}  // namespace OverSeaSDK
