#pragma once

#include <memory>
#include <string>

#include "engine/canvas/anchor.h"
#include "engine/core/math.h"
#include "engine/scene/ref.h"

class SceneObject;
class WorldLabel;

/// Where the cells of a `GridSystem2D` lie in the world, whatever they hold.
class GridLayout {
 public:
  /// Lays cells into a plane. `origin` is the corner of cell (0, 0).
  struct CoordinateConverter {
    virtual ~CoordinateConverter() = default;
    virtual Vec3 GridToWorld(int x, int y, float cellSize, Vec3 origin) const = 0;
    virtual Vec3 GridToWorldCenter(int x, int y, float cellSize, Vec3 origin) const = 0;
    virtual glm::ivec2 WorldToGrid(Vec3 worldPosition, float cellSize, Vec3 origin) const = 0;

    /// The direction in which the debug labels face.
    virtual Vec3 Forward() const = 0;
  };

  /// The plane of the world's x axis and another.
  struct PlaneConverter : CoordinateConverter {
    explicit PlaneConverter(Vec3 up) : up(up) {}

    Vec3 GridToWorld(int x, int y, float cellSize, Vec3 origin) const override;
    Vec3 GridToWorldCenter(int x, int y, float cellSize, Vec3 origin) const override;
    glm::ivec2 WorldToGrid(Vec3 worldPosition, float cellSize, Vec3 origin) const override;
    Vec3 Forward() const override;

    Vec3 up;
  };

  struct VerticalConverter : PlaneConverter {
    VerticalConverter() : PlaneConverter({0, 1, 0}) {}
  };

  struct HorizontalConverter : PlaneConverter {
    HorizontalConverter() : PlaneConverter({0, 0, 1}) {}
  };

  /// Vertical when no converter is given. With `debug` it draws itself.
  GridLayout(int width, int height, float cellSize, Vec3 origin,
             std::shared_ptr<const CoordinateConverter> coordinateConverter, bool debug);

  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  bool IsValid(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

  glm::ivec2 GetXY(Vec3 worldPosition) const {
    return coordinateConverter->WorldToGrid(worldPosition, cellSize, origin);
  }
  Vec3 GetWorldPosition(int x, int y) const {
    return coordinateConverter->GridToWorld(x, y, cellSize, origin);
  }
  Vec3 GetWorldPositionCenter(int x, int y) const {
    return coordinateConverter->GridToWorldCenter(x, y, cellSize, origin);
  }

  /// Outlines the cells for a while, and labels them under a new object "Debugging".
  void DrawDebugLines() const;

  /// A colour that is all but zero counts as white.
  static WorldLabel& CreateWorldText(Ref<SceneObject> parent, const std::string& text, Vec3 position,
                                     Vec3 dir, int fontSize = 2, Color color = {},
                                     Anchor textAnchor = Anchor::Center, int sortingOrder = 0);

 private:
  int width;
  int height;
  float cellSize;
  Vec3 origin;
  std::shared_ptr<const CoordinateConverter> coordinateConverter;
};
