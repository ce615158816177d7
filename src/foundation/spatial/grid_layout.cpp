/*
 * Converts between cell indices and world positions for a grid laid in a plane, and can draw that
 * grid with labels. The layout holds size and origin and leaves the arithmetic to its converter,
 * which must be set before the constructor draws, because outlines and labels take their positions
 * from it.
 */
#include "foundation/spatial/grid_layout.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/render/debug_lines.h"
#include "engine/render/world_label.h"
#include "engine/scene/heading.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr Vec3 right{1, 0, 0};
constexpr float debugSeconds = 100;

}  // namespace

Vec3 GridLayout::PlaneConverter::GridToWorld(int x, int y, float cellSize, Vec3 origin) const {
  return origin + right * (x * cellSize) + up * (y * cellSize);
}

Vec3 GridLayout::PlaneConverter::GridToWorldCenter(int x, int y, float cellSize, Vec3 origin) const {
  return GridToWorld(x, y, cellSize, origin) + (right + up) * (cellSize / 2);
}

glm::ivec2 GridLayout::PlaneConverter::WorldToGrid(Vec3 worldPosition, float cellSize, Vec3 origin) const {
  // A point farther out than an int can count, or no point at all, lies in a cell that no grid holds.
  const auto cell = [](float inCells) {
    // Floor rather than truncation, so that -0.5 falls in cell -1 and not in cell 0. A double
    // holds both int limits exactly, which the comparisons below rely on.
    const double whole = std::floor(inCells);
    if (!(whole >= std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return whole > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                   : static_cast<int>(whole);
  };
  const Vec3 inCells = (worldPosition - origin) / cellSize;
  // The dot products drop the offset from the plane and undo GridToWorld if `up` has unit length.
  // With cells of 2 and an origin at x = 1, x = 6 gives 2.5 and so column 2.
  return {cell(glm::dot(inCells, right)), cell(glm::dot(inCells, up))};
}

Vec3 GridLayout::PlaneConverter::Forward() const { return glm::cross(right, up); }

GridLayout::GridLayout(int width, int height, float cellSize, Vec3 origin,
                       std::shared_ptr<const CoordinateConverter> converter, bool debug)
    : width(width),
      height(height),
      cellSize(cellSize),
      origin(origin),
      coordinateConverter(converter ? std::move(converter) : std::make_shared<VerticalConverter>()) {
  // Zero counts pass and give a grid without cells. The throw comes before a derived grid sizes
  // its storage from these counts.
  if (width < 0 || height < 0 || cellSize <= 0) {
    throw std::invalid_argument("A grid needs cells of a positive size, and no negative count of them.");
  }
  if (debug) DrawDebugLines();
}

void GridLayout::DrawDebugLines() const {
  const auto line = [this](int x, int y, int toX, int toY) {
    DebugLines::Draw(GetWorldPosition(x, y), GetWorldPosition(toX, toY), {}, debugSeconds);
  };
  SceneObject& labels = SceneObject::Create("Debugging");
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      CreateWorldText(labels, fmt::format("{},{}", x, y), GetWorldPositionCenter(x, y),
                      coordinateConverter->Forward());
      // The cell's left and lower edges; its neighbours supply the others, and the two long lines
      // after the loops close the top and right.
      line(x, y, x, y + 1);
      line(x, y, x + 1, y);
    }
  }
  line(0, height, width, height);
  line(width, 0, width, height);
}

WorldLabel& GridLayout::CreateWorldText(Ref<SceneObject> parent, const std::string& text, Vec3 position,
                                        Vec3 dir, int fontSize, Color color, Anchor textAnchor,
                                        int sortingOrder) {
  SceneObject& object = SceneObject::Create("DebugText_" + text);
  object.SetParent(parent);
  object.SetPosition(position);
  Heading::SetForward(object, dir);

  const Vec4 channels(color.r, color.g, color.b, color.a);
  auto& label = object.Add<WorldLabel>();
  label.text = text;
  label.fontSize = fontSize;
  // The squared length includes alpha, so opaque black has length 1 and stays black.
  label.tint = glm::dot(channels, channels) < 1e-10f ? Color{} : color;
  label.alignment = textAnchor;
  label.sortingOrder = sortingOrder;
  return label;
}
