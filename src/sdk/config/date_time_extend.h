#pragma once

#include <chrono>
#include <cstdint>

namespace DateTimeExtend {

/// Unix time in milliseconds, rounded to the nearest and to the even one on a tie.
inline std::int64_t ConvertToUtc_13(std::chrono::system_clock::time_point time) {
  return std::chrono::round<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

/// The same of this moment.
inline std::int64_t UnixMilliseconds() { return ConvertToUtc_13(std::chrono::system_clock::now()); }

}  // namespace DateTimeExtend
