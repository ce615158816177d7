/*
 * Gives access to one settings record that is loaded when first needed. The getters go through
 * `Asset`, so any of them may come first and no set-up call is required. Texts and lists are
 * returned as references into the record, which the manager keeps once it is loaded.
 */
#pragma once

#include <memory>

#include "foundation/singleton/singleton.h"
#include "sdk/config/os_ad_config.h"

/// Reads the reward layer's settings asset. Without the asset, all but `OSAdConfig` throw `FatalError`.
class OSAdConfigManager : public OrvixUtils::Singleton<OSAdConfigManager> {
 public:
  /// Loaded on first use. Null, with an error in the log, for as long as there is none.
  ::OSAdConfig* OSAdConfig();

  bool Test() { return Asset().Test; }
  // Changes the loaded record itself, so a pointer obtained from `OSAdConfig` shows the new value
  // too. Nothing here writes it back to the asset.
  void SetTest(bool test) { Asset().Test = test; }
  bool IsDebug() { return Asset().Debug; }

  const std::string& maxKey() { return Asset().maxKey; }
  const std::vector<std::string>& maxRewardAd() { return Asset().maxRewardAd; }
  const std::vector<std::string>& maxInterAd() { return Asset().maxInterAd; }
  const std::vector<std::string>& maxBannerAd() { return Asset().maxBannerAd; }
  const std::vector<std::string>& maxOpenAd() { return Asset().maxOpenAd; }
  const std::string& IsKey() { return Asset().isKey; }
  const std::string& TopOnKey() { return Asset().toponKey; }
  const std::string& TopOnId() { return Asset().toponID; }
  const std::vector<std::string>& TopOnReward() { return Asset().toponReward; }
  const std::vector<std::string>& TopOnInter() { return Asset().toponInter; }
  const std::string& Admob() { return Asset().Admob; }
  // From here the getter and field names differ in places: this one reads `appID`, and
  // `TenjinAPIKey` reads `APIKey`.
  const std::string& TaAppID() { return Asset().appID; }
  const std::string& TaServerURL() { return Asset().serverURL; }
  const std::string& TaAppcode() { return Asset().appcode; }
  const std::string& TenjinAPIKey() { return Asset().APIKey; }
  const std::vector<std::string>& TenjinSymbol() { return Asset().TenjinSymbol; }
  const std::string& UserAgreement() { return Asset().UserAgreement; }
  const std::string& UserPrivacy() { return Asset().UserPrivacy; }
  const std::string& ProductName() { return Asset().ProductName; }
  const std::string& PackageName() { return Asset().PackageName; }
  const std::string& Version() { return Asset().Version; }
  const std::string& BuildVersion() { return Asset().BuildVersion; }

 private:
  ::OSAdConfig& Asset();

  // Never replaced once set, which keeps the returned references valid. The `::` is needed because
  // the method `OSAdConfig` hides the type.
  std::shared_ptr<::OSAdConfig> m_OSAdConfig;
};
