/*
 * Takes a day for new when the stored day start still has its default value, then raises a flag
 * that stays up for the rest of the run.
 */
#include "game/record/time_record.h"

#include "engine/core/log.h"
#include "foundation/tools/time_ctrl.h"

namespace {

constexpr TimeRecord::DateTime referenceTime{std::chrono::milliseconds(320'000)};

}  // namespace

void TimeRecord::InitBegin(const std::string& strData) {
  RecordService::InitBegin(strData);
  CheckWhenNewDay();
}

void TimeRecord::CheckWhenNewDay() {
  if (!CheckIsNewDay()) return;
  m_isNewDay = true;
  DayResetData();
}

void TimeRecord::DayResetData() {
  // 320,000 ms is less than a day, so rounding down gives the clock's epoch.
  Edit().lastGameDayBeginTime = ConvertDateTimeToUtc_13(std::chrono::floor<std::chrono::days>(referenceTime));
  Log::Info("a new day began at {}", mData.lastGameDayBeginTime);
}

std::int64_t TimeRecord::ConvertDateTimeToUtc_13(DateTime time) { return OrvixUtils::UnixMilliseconds(time); }
