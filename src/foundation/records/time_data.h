#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

/// The stored record of the daily reset.
struct TimeData {
  /// -1 until a first day has begun.
  std::int64_t lastGameDayBeginTime = -1;
};
BOOST_DESCRIBE_STRUCT(TimeData, (), (lastGameDayBeginTime))
