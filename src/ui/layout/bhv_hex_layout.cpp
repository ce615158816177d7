/*
 * Builds a flat board of hexagonal cells, ring around ring, and lays the children on it in order.
 * The board is computed without touching the scene; `UpdateLayout` stores it, and the debug
 * outlines reuse the stored cell size, so they follow the last layout.
 */
#include "ui/layout/bhv_hex_layout.h"

#include <numbers>
#include <utility>

#include "engine/render/debug_lines.h"
#include "ui/layout/children.h"
#include "ui/layout/circle_spacing.h"

namespace OrvixBehaviour {

namespace {

constexpr float sqrt3 = std::numbers::sqrt3_v<float>;

Vec2 TowardCorner(int corner) {
  const float angle = glm::radians(corner * 60.0f + 30);
  return {std::cos(angle), std::sin(angle)};
}

void DrawCircle(Vec3 center, float radius) {
  constexpr int step = 15;
  for (int angle = 0; angle < 360; angle += step) {
    DebugLines::Draw(center + OnFloorCircle(radius, angle), center + OnFloorCircle(radius, angle + step));
  }
}

}  // namespace

void BhvHexLayout::UpdateLayout() {
  Board board = GetHexLayoutPositions(boardRadius, width, innerRadius, true);
  _posArr = std::move(board.cellPosArr);
  _cellSize = board.cellSize;
  const int count = std::min<int>(std::ssize(_posArr), Object().ChildCount());
  Children::ShowFirst(Object(), count);
  // The board's y becomes the local z.
  for (int i = 0; i < count; ++i) Object().Child(i).SetLocalPosition({_posArr[i].x, 0, _posArr[i].y});
}

void BhvHexLayout::DrawGizmos() const {
  DrawCircle(Object().Position(), width);
  for (const auto& child : Children::Shown(Object())) DrawCircle(child->Position(), _cellSize);
}

BhvHexLayout::Board BhvHexLayout::GetHexLayoutPositions(int rings, float boardWidth, float inner,
                                                        bool sortTop) {
  const float distance = std::min(sqrt3 * boardWidth / (3 * inner - 1), boardWidth / (2 * inner - 1));
  // Starts with the centre cell, so a board of 0 rings still has one cell.
  std::vector<Vec2> hexTiles(1);
  for (int ring = 1; ring < rings; ++ring) {
    for (int corner = 1; corner <= 6; ++corner) {
      for (int along = 0; along < ring; ++along) {
        // Starts at a corner and walks toward the next, whose direction is two corners further
        // round. It stops one cell short, so no corner is added twice and a ring has 6 * `ring`
        // cells.
        hexTiles.push_back((TowardCorner(corner) * Vec2(ring) + TowardCorner(corner + 2) * Vec2(along)) *
                           distance);
      }
    }
  }
  // Rows lie half a `distance` apart, so the factor 100 lets the row outweigh the distance from
  // the middle on boards of ordinary size.
  if (sortTop)
    std::ranges::stable_sort(hexTiles, {}, [](Vec2 cell) { return std::abs(cell.x) - 100 * cell.y; });
  return {hexTiles, distance / 2};
}

BhvHexLayout::Board BhvHexLayout::GetHexLayoutPositions(int childCount, float inner) {
  return GetHexLayoutPositions(GetHexLayoutWidth(childCount), 2 * inner, inner, true);
}

int BhvHexLayout::GetHexLayoutWidth(int childCount) {
  if (childCount <= 0) return 0;
  // Boards of 1, 2 and 3 rings hold 1, 7 and 19 cells, so 8 children need 3 rings.
  int rings = 1;
  while (1 + 3 * rings * (rings - 1) < childCount) ++rings;
  return rings;
}

}  // namespace OrvixBehaviour
