#pragma once

#include "foundation/singleton/singleton_component.h"

/// The ad units in use, and how often loading each kind has been retried.
class ADConfigParam : public Quillmere::SingletonComponent<ADConfigParam> {
 public:
  std::string AppOpenUnitId = "00000000000000c1";
  std::string CurrentInterstitialAdUnitId;
  std::string CurrentRewardedAdUnitId;
  std::string CurrentBannerAdUnitId;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  int rewardedInterstitialRetryAttempt = 0;
};
