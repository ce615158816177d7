#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "foundation/spatial/grid_layout.h"

/// A fixed grid of values laid into the world. Outside it, a read gives `T{}` and a write does nothing.
template <class T>
class GridSystem2D : public GridLayout {
 public:
  GridSystem2D(int width, int height, float cellSize, Vec3 origin,
               std::shared_ptr<const CoordinateConverter> coordinateConverter = nullptr, bool debug = false)
      : GridLayout(width, height, cellSize, origin, std::move(coordinateConverter), debug),
        gridArray(width, std::vector<T>(height)) {}

  static GridSystem2D VerticalGrid(int width, int height, float cellSize, Vec3 origin, bool debug = false) {
    return {width, height, cellSize, origin, std::make_shared<VerticalConverter>(), debug};
  }

  static GridSystem2D HorizontalGrid(int width, int height, float cellSize, Vec3 origin, bool debug = false) {
    return {width, height, cellSize, origin, std::make_shared<HorizontalConverter>(), debug};
  }

  /// Raised with x, y and the value after every write.
  Event<int, int, const T&> OnValueChangeEvent;

  /// Indexed by x, then y.
  const std::vector<std::vector<T>>& GetGridArray() const { return gridArray; }

  T GetValue(int x, int y) const { return IsValid(x, y) ? gridArray[x][y] : T{}; }
  T GetValue(Vec3 worldPosition) const {
    const glm::ivec2 cell = GetXY(worldPosition);
    return GetValue(cell.x, cell.y);
  }

  void SetValue(int x, int y, const T& value) {
    if (!IsValid(x, y)) return;
    gridArray[x][y] = value;
    OnValueChangeEvent.Raise(x, y, value);
  }
  void SetValue(Vec3 worldPosition, const T& value) {
    const glm::ivec2 cell = GetXY(worldPosition);
    SetValue(cell.x, cell.y, value);
  }

 private:
  std::vector<std::vector<T>> gridArray;
};

/// A cell that knows the grid which holds it.
template <class T>
class GridObject {
 public:
  GridObject() = default;
  GridObject(GridSystem2D<GridObject>& grid, int width, int height)
      : grid(&grid), width(width), height(height) {}

  void SetValue(T value) { blockTile = std::move(value); }
  const T& GetValue() const { return blockTile; }

  GridSystem2D<GridObject>* grid = nullptr;
  int width = 0;
  int height = 0;

 private:
  T blockTile{};
};
