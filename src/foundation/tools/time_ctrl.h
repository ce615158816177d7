#pragma once

#include <chrono>
#include <cstdint>

#include "foundation/singleton/singleton.h"

namespace OrvixUtils {

/// Milliseconds since 1970 in universal time; halves round to the even neighbour. Any thread.
inline std::int64_t UnixMilliseconds(std::chrono::system_clock::time_point time) {
  return std::chrono::round<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

}  // namespace OrvixUtils

class TimeCtrl : public OrvixUtils::Singleton<TimeCtrl> {
 public:
  std::int64_t ConvertDateTimeToUtc_13(std::chrono::system_clock::time_point time) const {
    return OrvixUtils::UnixMilliseconds(time);
  }
};
