#pragma once

#include "engine/data/record.h"

// What each ad network may pass on to the reward server with an impression.

struct IronSourceCustomData {
  std::string bundle;
  int vc = 0;
  std::string atid;
  std::int64_t ts = 0;
  std::string auctionId;
  std::string adUnit;
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::string country;
  std::string precision;
  std::string lifetimeRevenue;
  float revenue = 0;
  std::string gaid;
  std::string androidid;
};
BOOST_DESCRIBE_STRUCT(IronSourceCustomData, (),
                      (bundle, vc, atid, ts, auctionId, adUnit, adNetwork, instanceName, instanceId, country,
                       precision, lifetimeRevenue, revenue, gaid, androidid))

struct MaxCustomData {
  std::string bundle;
  int vc = 0;
  std::string atid;
  std::int64_t ts = 0;
  std::string androidid;
};
BOOST_DESCRIBE_STRUCT(MaxCustomData, (), (bundle, vc, atid, ts, androidid))

struct TopOnCustomData : MaxCustomData {
  std::string gaid;
};
BOOST_DESCRIBE_STRUCT(TopOnCustomData, (MaxCustomData), (gaid))
