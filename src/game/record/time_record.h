#pragma once

#include <chrono>
#include <cstdint>

#include "foundation/records/record_service.h"
#include "foundation/records/time_data.h"

/// Tells whether day-bound values are due for a reset. So far only the very first day counts as new.
class TimeRecord : public OrvixUtils::Singleton<TimeRecord>, public RecordService<TimeData> {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  TimeRecord() : RecordService("Time") {}

  void InitBegin(const std::string& strData = "");

  bool IsNewDay() const { return m_isNewDay; }
  bool CheckIsNewDay() const { return mData.lastGameDayBeginTime == TimeData().lastGameDayBeginTime; }
  void CheckWhenNewDay();
  void DayResetData();

  /// The device's own clock.
  static DateTime GetNetTime() { return std::chrono::system_clock::now(); }
  static std::int64_t ConvertDateTimeToUtc_13(DateTime time);

 private:
  bool m_isNewDay = false;
};
