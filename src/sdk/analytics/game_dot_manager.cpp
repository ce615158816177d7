/*
 * Writes level progress to the log, with levels shown counted from 1.
 */
#include "sdk/analytics/game_dot_manager.h"

#include "engine/core/log.h"

namespace {

constexpr int lastNotedLevel = 999;

}  // namespace

void GameDotManager::SetPlayerLevel(int level) const { Log::Info("setPlayerLevel {}", level); }

std::string GameDotManager::LevelToString(int level) { return fmt::format("Level{:0>3}", level); }

void GameDotManager::Note(const char* call, int level) {
  // Level 6 is noted as "Level007"; 998 is the last one noted, as "Level999".
  if (level < lastNotedLevel) Log::Info("{} {}", call, LevelToString(level + 1));
}
