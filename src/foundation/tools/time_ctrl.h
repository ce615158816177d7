#pragma once

#include <chrono>
#include <cstdint>

#include "foundation/singleton/singleton.h"

class TimeCtrl : public OrvixUtils::Singleton<TimeCtrl> {
 public:
  /// Milliseconds since 1970 in universal time; halves round to the even neighbour.
  std::int64_t ConvertDateTimeToUtc_13(std::chrono::system_clock::time_point time) const {
    return std::chrono::round<std::chrono::milliseconds>(time.time_since_epoch()).count();
  }
};
