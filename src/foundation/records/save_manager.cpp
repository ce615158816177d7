#include "foundation/records/save_manager.h"

#include "engine/core/log.h"
#include "foundation/tools/time_stamp.h"

std::int64_t SaveManager::GetTimeStamp() { return OrvixUtils::TimeStamp::Now(); }

// The text itself stays out of the log: the reward record holds the access token.
void SaveManager::ReportInvalid(const std::string& key, const JsonError& error) {
  Log::Error("\"{}\" is not a valid record, so the defaults are used: {}", key, error.what());
}
