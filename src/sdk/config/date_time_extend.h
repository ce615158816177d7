#pragma once

#include <chrono>
#include <cstdint>

#include "foundation/tools/time_ctrl.h"

namespace DateTimeExtend {

/// Unix time in milliseconds, rounded to the nearest and to the even one on a tie. Any thread.
inline std::int64_t ConvertToUtc_13(std::chrono::system_clock::time_point time) {
  return OrvixUtils::UnixMilliseconds(time);
}

/// The same of this moment.
inline std::int64_t UnixMilliseconds() { return ConvertToUtc_13(std::chrono::system_clock::now()); }

}  // namespace DateTimeExtend
