#pragma once

#include <string>

#include "foundation/singleton/singleton.h"

/// Notes the player's progress in the log. Levels are handed in counted from 0.
class GameDotManager : public OrvixUtils::Singleton<GameDotManager> {
 public:
  void LevelStart(int level) const { Note("levelStart", level); }
  void LevelFail(int level) const { Note("levelFail", level); }
  void LevelComplete(int level) const { Note("levelComplete", level); }
  void SetPlayerLevel(int level) const;

  /// "Level007".
  static std::string LevelToString(int level);

  /// No service takes these points, so they go nowhere.
  void CustomerEvent(const std::string& /*eventName*/, const std::string& /*eventValue*/ = "") const {}

 private:
  static void Note(const char* call, int level);
};
