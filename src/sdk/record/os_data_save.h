#pragma once

#include "foundation/records/serializable_dictionary.h"
#include "sdk/wire/strategy_records.h"

/// What the reward layer keeps across runs.
struct OSDataSave {
  /// Absent until the first login, and during a new one.
  std::optional<std::string> access_token;
  int st = 0;
  int udCoin = 0;
  float udAmount = 0;
  std::string cid;
  std::optional<ADStrategyResponseData> aDStrategyResponseData;
  int passLvNotShowADNum = 0;
  int failNum_Ad = 0;
  int resetNum_Ad = 0;
  bool isTutorial_WithDraw = false;
  bool isRate = false;
  bool isLogin = false;
  bool isFistLookAd = false;
  int tenjinConnectCount = 0;
  std::string maxAppKey;
  std::string topOnAppKey;
  bool loginRecordStrategy = false;

  using WithDrawList = OrvixUtils::SerializableDictionary<std::string, int>;
};
BOOST_DESCRIBE_STRUCT(OSDataSave, (),
                      (access_token, st, udCoin, udAmount, cid, aDStrategyResponseData, passLvNotShowADNum,
                       failNum_Ad, resetNum_Ad, isTutorial_WithDraw, isRate, isLogin, isFistLookAd,
                       tenjinConnectCount, maxAppKey, topOnAppKey, loginRecordStrategy))
