#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace OrvixBehaviour {

/// Stacks its children in layers that get smaller toward the top.
class Bhv3DShapeLayout : public Component {
 public:
  /// Rings above each other, rows above each other, or rows behind each other.
  enum class Shape { Tower, Heap, Plane };

  struct TowerInfo {
    int bottomCount = 0;
    /// Of a ring; for a row, its width.
    float bottomRadius = 0;
    /// Not read.
    float bottomSpin = 0;
    /// The cells and the radius that each smaller layer loses, and the degrees that it is turned by.
    int offsetCount = 0;
    float offsetRadius = 0;
    float offsetTowerSpin = 0;
    /// Takes the radii from the cell size, and `bottomCount` as a limit only.
    bool autoSize = false;
  };

  using Points = std::vector<Vec3>;
  using GetLinePositionsDelegate = std::function<Points(float width, int count, float offsetZ)>;

  TowerInfo towerInfo;
  Vec3 cellSize;
  Shape shape = Shape::Tower;

  /// Works the places out anew and applies them. Call it after a change of the fields or the children.
  void OnValidate();

  /// Children without a place are put far away.
  void UpdateLayout();

  /// Layer by layer from the bottom.
  static Points GetTowerPositions(Vec3 cell, int childCount, Shape form, TowerInfo info);

  /// The cells of each layer, from the bottom.
  static std::vector<int> GetTowerHeights(int childCount, int bottomCount, int offsetCount);
  static int GetFitTowerBottomCount(int childCount, int maxBottom, int offsetCount, int topCount);
  static float GetRadiusScaleByCount(int height);

  /// Both give the origin alone for a count below 2.
  static Points GetLinePositions(float width, int count, float offsetZ = 0);
  static Points GetRingPositions(float radius, int count, float offsetAngle);

 private:
  Points _sortPosition;
};

}  // namespace OrvixBehaviour
