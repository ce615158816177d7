#pragma once

#include "engine/data/record.h"

namespace YVAD {

/// Values of `MyBiddingAdInfo::adType`.
namespace AdType {
inline constexpr const char* video = "Video";
inline constexpr const char* interstitial = "Interstitial";
inline constexpr const char* banner = "Banner";
inline constexpr const char* open = "Open";
}  // namespace AdType

/// What the plug-in reports about an ad.
struct MyBiddingAdInfo {
  /// The play request came to a usable result.
  bool adResult = false;
  /// A coin ad's reward was granted.
  bool rewardResult = false;
  std::string adType;
  std::string platform;
  std::string clickPos;
  bool isCoin = false;
  std::int64_t st = 0;
  std::string scene;
  std::string accessToken;
  /// The impression's id.
  std::string atid;
  std::int64_t adBeginTS = 0;
  std::int64_t adCloseTS = 0;
  std::string tatid;
  double revenue = 0;
  std::string adFormat;
  std::string adSource;
  std::string adUnitId;
  std::string networkType;
  std::string placementId;
  /// For a coin ad, the JSON of the reward server's `RewardResponseData`.
  std::string rewardInfo;
  std::string errMessage;
  bool isTimeOut = false;
};
BOOST_DESCRIBE_STRUCT(MyBiddingAdInfo, (),
                      (adResult, rewardResult, adType, platform, clickPos, isCoin, st, scene, accessToken,
                       atid, adBeginTS, adCloseTS, tatid, revenue, adFormat, adSource, adUnitId, networkType,
                       placementId, rewardInfo, errMessage, isTimeOut))

/// What the game sends with each play request.
struct AdExtraData {
  /// "x,y".
  std::string clickPos;
  /// "DOUBLE" or "COMMON".
  std::string scene;
  std::optional<std::string> accessToken = "";
  bool isCoin = false;
  std::int64_t st = 0;

  void SetData(std::string position, std::string sceneName, std::optional<std::string> token, bool paysCoins,
               std::int64_t serverTime) {
    *this = {std::move(position), std::move(sceneName), std::move(token), paysCoins, serverTime};
  }

  /// Unlike `ToJson`, this writes a missing token as null.
  std::string Text() const {
    Json json = ToJsonValue(*this);
    json["accessToken"] = accessToken;
    return json.Text();
  }

  BOOST_DESCRIBE_CLASS(AdExtraData, (), (clickPos, scene, accessToken, isCoin, st), (), ())
};

}  // namespace YVAD
