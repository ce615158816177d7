/*
 * Runs the slot that completes an ad request and prepares the one-shot splash callback.
 */
#include "sdk/ads/over_sea_rp_manager.h"

#include "engine/core/log.h"

namespace OverSeaSDK {

void OverSeaRPManager::CompleteRequest(bool result) {
  // A copy, since the slot may be set anew while it runs.
  if (const auto callback = Instance()->gameCallback) callback(result);
}

void OverSeaRPManager::DebugInfo(const std::string& msg) { Log::Info("{}", msg); }

void OverSeaRPManager::AddOnReward(TwoParamStrCallback) {
  throw std::logic_error("AddOnReward is not implemented");
}

void OverSeaRPManager::ShowSplashAds(VoidCallback callback) {
  // `callback` is emptied before it runs, so a second call of the slot, even from inside the
  // callback, does nothing.
  showSplashAdsCallback = [callback]() mutable {
    if (const auto once = std::exchange(callback, nullptr)) once();
  };
}

void OverSeaRPManager::Note(const char* operation) { Log::Info("**OverSeaRPManager** {}", operation); }

}  // namespace OverSeaSDK
