#pragma once

#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "game/play/game_component.h"

class BoxController;
class HoleStorageController;
class LevelManager;

/// The play scene's hub: the board's input lock, the answer to a win or a loss, and the saving of progress.
class GameManager : public GameComponent {
 public:
  static inline Ref<GameManager> Instance;

  Ref<::LevelManager> _levelManager;

  /// While set, taps on the board are ignored.
  bool cantClick = false;

  Ref<::LevelManager> LevelManager() const { return _levelManager; }

  /// The rows of the level on the table; they enter themselves when they wake.
  Ref<::BoxController> BoxController() const { return _boxController; }
  void SetBoxController(Ref<::BoxController> row) { _boxController = row; }
  Ref<::HoleStorageController> HoleStorageController() const { return _holeStorageController; }
  void SetHoleStorageController(Ref<::HoleStorageController> row) { _holeStorageController = row; }

  /// The level on the table has been won or lost, and the next has not been called for.
  bool IsLevelDecided() const;

  /// For a window that covers the board: it stays locked while the window is open.
  void HoldBoard(Component& window);
  void ReleaseBoard(Component& window);

  /// For what gives the board back. It stays locked while the level is decided, a window holds it, or a
  /// reset, a shuffle or a departure of two boxes is under way.
  void UnlockBoard();

  /// For the HUD as it deals a level: the hold of the level going away (its result, a reset, a shuffle, two
  /// boxes leaving) ends, and the board stays locked only while a window holds it, across the load too.
  void ReleaseLevelHold();

  void OnWin();
  void OnLose();
  void IncrseaseLevel();
  /// Each locks the game and opens its window a moment later, unless the level is replaced first.
  Task<> DelayToShowUIWin();
  Task<> DelayToShowLoseUI();

  /// False when no second box can be opened now.
  bool UseAddBoxProp();

  /// Whether the player has reached the end of the made levels.
  bool LimitLevel() const;

  void ReloadCurrentScene();

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  /// False when the level was replaced during the pause.
  Task<bool> LockAndPause();

  bool IsHeldByAWindow() const;
  bool IsBoardBusy() const;

  std::optional<int> decidedChange;
  std::vector<Ref<Component>> windowsHolding;
  Ref<::BoxController> _boxController;
  Ref<::HoleStorageController> _holeStorageController;
};
