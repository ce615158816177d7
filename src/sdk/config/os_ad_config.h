#pragma once

#include "engine/data/record.h"

/// The fixed settings of the reward layer.
struct OSAdConfig {
  /// Replaces the server's ad strategy by one made of the keys and units below.
  bool Test = false;
  /// Turns on the log, its console and the debug button.
  bool Debug = false;
  std::string maxKey;
  std::vector<std::string> maxRewardAd;
  std::vector<std::string> maxInterAd;
  std::vector<std::string> maxBannerAd;
  std::vector<std::string> maxOpenAd;
  std::string isKey;
  std::string toponKey;
  std::string toponID;
  std::vector<std::string> toponReward;
  std::vector<std::string> toponInter;
  std::string Admob;
  std::string appID;
  std::string serverURL;
  std::string appcode;
  std::string APIKey;
  std::vector<std::string> TenjinSymbol;
  std::string UserAgreement;
  std::string UserPrivacy;
  std::string ProductName;
  std::string PackageName;
  std::string Version;
  std::string BuildVersion;

  static constexpr const char* resourcePath = "OSAdConfig/OSAdConfig";
};
BOOST_DESCRIBE_STRUCT(OSAdConfig, (),
                      (Test, Debug, maxKey, maxRewardAd, maxInterAd, maxBannerAd, maxOpenAd, isKey, toponKey,
                       toponID, toponReward, toponInter, Admob, appID, serverURL, appcode, APIKey,
                       TenjinSymbol, UserAgreement, UserPrivacy, ProductName, PackageName, Version,
                       BuildVersion))
