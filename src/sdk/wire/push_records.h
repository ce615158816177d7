#pragma once

#include "engine/data/record.h"

struct PushRequestData {
  /// Unix time in milliseconds.
  std::string ts;
  /// "AD_CLICK" or "AD_SHOW".
  std::string type;

  virtual ~PushRequestData() = default;

  /// The JSON with the fields of the record's actual type.
  virtual std::string Body() const;
};
BOOST_DESCRIBE_STRUCT(PushRequestData, (), (ts, type))

inline std::string PushRequestData::Body() const { return ToJson(*this); }

template <class Data>
struct PushOf : PushRequestData {
  Data data;

  std::string Body() const override { return ToJson(*this); }

  BOOST_DESCRIBE_CLASS(PushOf, (PushRequestData), (data), (), ())
};

struct ClickDetail {
  std::string viewW;
  std::string viewH;
  std::string downX;
  std::string downY;
  std::string downRawX;
  std::string downRawY;
  std::string downTs;
  std::string upX;
  std::string upY;
  std::string upRawX;
  std::string upRawY;
  std::string upTs;
  std::string pressure;
  std::string size;
  std::string toolType;
  std::string deviceId;
  std::string source;
};
BOOST_DESCRIBE_STRUCT(ClickDetail, (),
                      (viewW, viewH, downX, downY, downRawX, downRawY, downTs, upX, upY, upRawX, upRawY, upTs,
                       pressure, size, toolType, deviceId, source))

struct AD_CLICK {
  std::string arid;
  std::string atid;
  std::string adplatform;
  std::string adNetwork;
  std::string auid;
  std::string adFormat;
  ClickDetail clickDetail;
};
BOOST_DESCRIBE_STRUCT(AD_CLICK, (), (arid, atid, adplatform, adNetwork, auid, adFormat, clickDetail))

struct AD_SHOW {
  std::string arid;
  std::string atid;
  std::string adplatform;
  std::string adNetwork;
  std::string adFormat;
  std::string ecpm;
  std::string auid;
};
BOOST_DESCRIBE_STRUCT(AD_SHOW, (), (arid, atid, adplatform, adNetwork, adFormat, ecpm, auid))

using AD_CLICKRequestData = PushOf<AD_CLICK>;
using AD_SHOWRequestData = PushOf<AD_SHOW>;
