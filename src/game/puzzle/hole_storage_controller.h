#pragma once

#include <vector>

#include "engine/async/task.h"
#include "game/play/game_component.h"

class HoleStorageItem;
class MaskObject;
class ScrewItem;

/// The row in which screws wait for a box of their colour. It raises the loss when it is full, unless it is
/// disabled.
class HoleStorageController : public GameComponent {
 public:
  std::vector<Ref<HoleStorageItem>> _holes;
  Ref<HoleStorageItem> holeTemplate;
  float _spacingX = 1;

  /// The level's bar holes, and the places in that list of those that were dealt a screw.
  std::vector<Ref<MaskObject>> masks;
  std::vector<int> holeHasScrews;

  const std::vector<Ref<HoleStorageItem>>& Holes() const { return _holes; }

  /// Reserves the first free hole; empty when there is none or the screw has a place already.
  Ref<SceneObject> GetHoleStorageEmpty(ScrewItem& screw);

  /// Whether every hole is taken, and none is on its way.
  bool CheckLose() const;

  /// After a moment, loses the level when the row is full and no change of boxes is under way.
  Task<> CheckLoseBy();

  void DoAdd() { AddNewHoleDoAni(); }
  Task<> AddNewHoleDoAni();
  void AddNewHole();
  void AutoFitterHorizontal();

  /// Forgets a bar hole that was dealt a screw.
  void ResetHoleHasScrews(int indexHole);

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  /// Pressed for, and not yet in the row.
  int holesToCome = 0;
};
