#pragma once

#include <memory>
#include <optional>

#include "engine/async/task.h"
#include "game/play/game_component.h"

struct LevelConfig;

/// Puts levels on the table, one at a time: of spawns and resets that overlap, only the latest goes on.
class LevelManager : public GameComponent {
 public:
  /// For `SpawnLevel`.
  static constexpr int savedLevel = 0;

  /// Empty between two levels.
  Ref<SceneObject> nowLevelObj() const { return _objLevel; }

  /// Changes as soon as the level is to be replaced, so that what waits can tell that its level is gone.
  int LatestChange() const { return latestChange; }

  /// Resets the HUD and spawns the saved level.
  void LoadLevel();
  void LoadLevelByIndex(int indexLevel) { SpawnLevel(indexLevel); }

  /// Clears the table and, a moment later, lays out level `index`, which becomes the saved one.
  Routine SpawnLevel(int index);

  /// Slides the level out and a fresh one in.
  Task<> DoResetAni();
  /// From the press until the fresh level is in place.
  bool IsResetting() const { return resetChange == latestChange; }
  void ResetCurLevel() { DoResetAni(); }

 protected:
  void OnStart() override;

 private:
  void InstantiateSavedLevel();
  void SetBoardLocked(bool locked);

  Ref<SceneObject> _objLevel;
  std::shared_ptr<const LevelConfig> _levelConfig;
  int latestChange = 0;
  std::optional<int> resetChange;
};
