#pragma once

#include "sdk/wire/envelope.h"

struct RewardRequestData {
  std::string scene;
  float ecpm = 0;
  std::string atid;
  std::string auid;
  std::int64_t pbTs = 0;
  std::int64_t peTs = 0;
  std::int64_t pDur = 0;
  std::string adPlatform;
  std::string adFormat;
  std::string adNetwork;
  std::string userSrc;
  std::string lastC;
};
BOOST_DESCRIBE_STRUCT(RewardRequestData, (),
                      (scene, ecpm, atid, auid, pbTs, peTs, pDur, adPlatform, adFormat, adNetwork, userSrc,
                       lastC))

/// The numbers come as texts. `udAmount` and `udCoin` are the new balances.
struct RewardData {
  std::optional<std::string> udAmount;
  std::string rewardAmount;
  std::optional<std::string> udCoin;
  std::string rewardCoin;
  std::string currencyCode;
  /// "t" when a second video is offered.
  std::string doubleSwitch;
};
BOOST_DESCRIBE_STRUCT(RewardData, (),
                      (udAmount, rewardAmount, udCoin, rewardCoin, currencyCode, doubleSwitch))

using RewardResponseData = ResponseOf<RewardData>;
