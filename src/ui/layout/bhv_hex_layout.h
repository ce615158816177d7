#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace OrvixBehaviour {

/// Puts its children on rings of hexagonal cells in its own XZ plane, and hides those that find no cell.
class BhvHexLayout : public Component {
 public:
  struct Board {
    std::vector<Vec2> cellPosArr;
    /// Half the distance between neighbours.
    float cellSize = 1;
  };

  /// Together they set the size of a cell.
  int width = 3;
  float innerRadius = 2;
  /// Not read.
  float outerRadius = 1.5f;
  /// The number of rings, the centre among them.
  int boardRadius = 2;

  void UpdateLayout();

  /// Outlines the board and the shown cells in debug lines, for this frame.
  void DrawGizmos() const;

  /// Ring by ring, or with `sortTop` row by row from the top and outward from the middle of each.
  static Board GetHexLayoutPositions(int rings, float boardWidth, float inner, bool sortTop);

  /// The smallest board that holds them, sorted.
  static Board GetHexLayoutPositions(int childCount, float inner);

  /// The rings that they need.
  static int GetHexLayoutWidth(int childCount);

 private:
  /// As of the last layout.
  std::vector<Vec2> _posArr;
  float _cellSize = 1;
};

}  // namespace OrvixBehaviour
