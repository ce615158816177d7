#pragma once

#include "engine/data/record.h"

/// The ad units of the strategy that stands in after a failed login.
struct FallbackAdIds {
  std::vector<std::string> fallbackMaxRewardAd;
  std::vector<std::string> fallbackMaxInterAd;
  std::vector<std::string> fallbackToponReward;
  std::vector<std::string> fallbackToponInter;

  static constexpr const char* resourcePath = "OSAdConfig/FallbackAdIds";
};
BOOST_DESCRIBE_STRUCT(FallbackAdIds, (),
                      (fallbackMaxRewardAd, fallbackMaxInterAd, fallbackToponReward, fallbackToponInter))
