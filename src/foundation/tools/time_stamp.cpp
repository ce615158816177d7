/*
 * Shifts the system clock's time by the local zone's current offset, daylight saving included.
 */
#include "foundation/tools/time_stamp.h"

#include <ctime>

#include "foundation/tools/time_ctrl.h"

std::int64_t OrvixUtils::TimeStamp::Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // `tm_gmtoff` is in seconds east of UTC: two hours ahead adds 7200 * 1000.
  return UnixMilliseconds(now) + local.tm_gmtoff * MillisecondPerSecond;
}
