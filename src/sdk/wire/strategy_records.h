#pragma once

#include "sdk/wire/envelope.h"

struct IpInfo {
  std::string ip;
  std::string city;
  std::string region;
  std::string country;
  std::string loc;
  std::string org;
  std::string postal;
  std::string timezone;
};
BOOST_DESCRIBE_STRUCT(IpInfo, (), (ip, city, region, country, loc, org, postal, timezone))

struct ADStrategyRequestData {
  /// "START" or "REWARD".
  std::string scene;
  IpInfo ipInfo;
};
BOOST_DESCRIBE_STRUCT(ADStrategyRequestData, (), (scene, ipInfo))

/// The ad units of one network.
struct AdUnitIds {
  std::vector<std::string> BANNER;
  std::vector<std::string> REWARDED_VIDEO;
  std::vector<std::string> INTERSTITIAL;
  std::vector<std::string> SPLASH;
};
BOOST_DESCRIBE_STRUCT(AdUnitIds, (), (BANNER, REWARDED_VIDEO, INTERSTITIAL, SPLASH))

using MAXID = AdUnitIds;
using TopOn = AdUnitIds;

struct TopOnBlockAdSource {
  std::vector<std::string> adSourceIds;
};
BOOST_DESCRIBE_STRUCT(TopOnBlockAdSource, (), (adSourceIds))

struct BlockAdSource {
  TopOnBlockAdSource TOPON;
};
BOOST_DESCRIBE_STRUCT(BlockAdSource, (), (TOPON))

struct BidFactor {
  double REWARDED_VIDEO = 0;
  double INTERSTITIAL = 0;
};
BOOST_DESCRIBE_STRUCT(BidFactor, (), (REWARDED_VIDEO, INTERSTITIAL))

/// What the ad plug-in is configured with.
struct AdConf {
  std::vector<std::string> IRONSOURCE;
  MAXID MAX_ID;
  TopOn TOPON_ID;
  std::string maxAppKey;
  std::string ironSourceAppKey;
  std::string topOnAppKey;
  std::string topOnAppId;
  BlockAdSource blockAdSource;
  BidFactor bidFactor;
};
BOOST_DESCRIBE_STRUCT(AdConf, (),
                      (IRONSOURCE, MAX_ID, TOPON_ID, maxAppKey, ironSourceAppKey, topOnAppKey, topOnAppId,
                       blockAdSource, bidFactor))

struct ADStrategyData {
  /// 1 turns the cash features on.
  int earningSwitch = 0;
  int dsaSw = 0;
  /// "__GAID__" in it stands for the advertising id.
  std::string interactiveAdUrl;
  std::string groupLink;
  std::optional<AdConf> adConf;
  std::vector<std::string> stopSubAdSrc;
};
BOOST_DESCRIBE_STRUCT(ADStrategyData, (),
                      (earningSwitch, dsaSw, interactiveAdUrl, groupLink, adConf, stopSubAdSrc))

using ADStrategyResponseData = ResponseOf<ADStrategyData>;
using IpInfoResponseData = ResponseOf<IpInfo>;
