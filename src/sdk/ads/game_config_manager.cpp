/*
 * Measures the time since the last video against the facade's limit, which is read anew on each
 * call.
 */
#include "sdk/ads/game_config_manager.h"

#include <fmt/chrono.h>

#include "sdk/ads/over_sea_rp_manager.h"

using std::chrono::system_clock;

const std::optional<GameConfigParam>& GameConfigManager::GameConfigParam() const {
  return OverSeaSDK::OverSeaRPManager::Instance()->gameConfigParam;
}

bool GameConfigManager::ShowPassLvPopUp() const {
  const std::chrono::seconds limit(GameConfigParam() ? GameConfigParam()->game_video_time_limit : 0);
  // With a limit of 30 seconds, a gap of one day and 10 seconds leaves 10 and gives false. Without
  // a param the limit is 0.
  return (system_clock::now() - lastVideoTime) % std::chrono::days(1) >= limit;
}

system_clock::time_point GameConfigManager::LastMidnight() {
  std::tm today = fmt::localtime(std::time(nullptr));
  today.tm_hour = today.tm_min = today.tm_sec = 0;
  // A negative value makes mktime work out whether daylight saving applies at midnight, which may
  // differ from now.
  today.tm_isdst = -1;
  return system_clock::from_time_t(std::mktime(&today));
}
