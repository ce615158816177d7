#pragma once

#include <chrono>
#include <cstdint>

/// Milliseconds from 1970-01-01 00:00 on the local wall clock, so that whole days end at local midnight.
namespace OrvixUtils::TimeStamp {

inline constexpr std::int64_t MillisecondPerSecond = 1000;
inline constexpr std::int64_t MillisecondPerMinute = 60 * MillisecondPerSecond;
inline constexpr std::int64_t MillisecondPerHour = 60 * MillisecondPerMinute;
inline constexpr std::int64_t MillisecondPerDay = 24 * MillisecondPerHour;

std::int64_t Now();
inline int Days() { return static_cast<int>(Now() / MillisecondPerDay); }
inline std::int64_t GetTimeStampOffsetNow(std::int64_t stamp) { return Now() - stamp; }

inline std::chrono::milliseconds GetTimeSpan(std::int64_t ms) { return std::chrono::milliseconds(ms); }
inline auto GetDateTime(std::int64_t ms) { return std::chrono::local_days() + GetTimeSpan(ms); }

}  // namespace OrvixUtils::TimeStamp
