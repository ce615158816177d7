#pragma once

#include <vector>

#include "engine/scene/component.h"

/// A bar that is carried by the hierarchy instead of by hinges. The shipped levels use `BarItem`.
class Board : public Component {
 public:
  Ref<SceneObject> screwTemplate;

  /// Each gets a screw when the board starts. The screws stand beside the board, not below it.
  std::vector<Ref<SceneObject>> points;

  /// Given by the `BoardManager`.
  int number = 0;

  const std::vector<Ref<SceneObject>>& Screws() const { return screws; }

  /// With one screw left the board becomes its child; with none it falls.
  void RemoveScrew(const SceneObject& screw);

  void MoveZ(float amount);

 protected:
  void OnStart() override;

 private:
  std::vector<Ref<SceneObject>> screws;
  Ref<SceneObject> home;
};

class BoardManager : public Component {
 public:
  /// Numbered from 0 in this order when the manager wakes.
  std::vector<Ref<Board>> boards;

  /// Empty for a number that no board has.
  Ref<Board> FindBoard(int number) const;

 protected:
  void OnWake() override;
};
