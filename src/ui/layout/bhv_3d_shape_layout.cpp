/*
 * Works out places for a stack of rings or rows and moves the children onto them. `OnValidate`
 * runs the whole path: the child count is split into layer sizes, each layer becomes a set of
 * points around the origin, and the points are shifted up or back and stored. `UpdateLayout` only
 * applies the stored places, so it does not notice changed settings.
 */
#include "ui/layout/bhv_3d_shape_layout.h"

#include "engine/scene/scene_object.h"
#include "ui/layout/circle_spacing.h"

namespace OrvixBehaviour {

namespace {

using Stack = Bhv3DShapeLayout;

/// `step` counts the layer sizes below this one.
Stack::Points Layer(Vec3 cell, Stack::Shape form, const Stack::TowerInfo& info, int count, int step) {
  // Shrinks with each smaller size; the forms below keep it from falling under one cell.
  const float radius = info.bottomRadius - info.offsetRadius * step;
  if (form == Stack::Shape::Plane) return Stack::GetLinePositions(std::max(radius, cell.z), count);
  if (form == Stack::Shape::Heap) return Stack::GetLinePositions(std::max(radius, cell.x), count);
  // Grows with the count but stops at one cell width: for a cell 2 wide, 4 children get a radius
  // of 2 * 1 / 2 = 1, and from 13 children on it stays 2.
  const float fitted = std::min(cell.x * Stack::GetRadiusScaleByCount(count) / 2, cell.x);
  return Stack::GetRingPositions(info.autoSize ? fitted : std::max(radius, cell.x), count,
                                 -info.offsetTowerSpin * step);
}

}  // namespace

void Bhv3DShapeLayout::OnValidate() {
  _sortPosition = GetTowerPositions(cellSize, Object().ChildCount(), shape, towerInfo);
  UpdateLayout();
}

void Bhv3DShapeLayout::UpdateLayout() {
  constexpr Vec3 farAway{999};
  for (int i = 0; i < Object().ChildCount(); ++i) {
    SceneObject& child = Object().Child(i);
    i < std::ssize(_sortPosition) ? child.SetLocalPosition(_sortPosition[i]) : child.SetPosition(farAway);
  }
}

Stack::Points Bhv3DShapeLayout::GetTowerPositions(Vec3 cell, int childCount, Shape form, TowerInfo info) {
  // `info` is a copy, so the fitted values do not reach the caller's settings.
  if (info.autoSize) {
    info.bottomCount = GetFitTowerBottomCount(childCount, info.bottomCount, info.offsetCount, 1);
    info.bottomRadius = cell.x * info.bottomCount;
    info.offsetRadius = cell.x;
  }
  const std::vector<int> heights = GetTowerHeights(childCount, info.bottomCount, info.offsetCount);
  const float middle = (std::ssize(heights) - 1) / 2.0f;
  Points points;
  for (int i = 0, step = 0; i < std::ssize(heights); ++i) {
    // Layers of equal size share a step and so a radius and a spin: sizes 4, 3, 3, 2 give steps 0,
    // 1, 1, 2.
    if (i > 0 && heights[i] != heights[i - 1]) ++step;
    const Vec3 shift = form == Shape::Plane ? Vec3(0, 0, cell.z * (i - middle)) : Vec3(0, cell.y * i, 0);
    for (const Vec3 point : Layer(cell, form, info, heights[i], step)) points.push_back(point + shift);
  }
  return points;
}

// The sizes may add up to more than `childCount`, since a layer is never cut short. For 12
// children, a bottom of 4 and an offset of 1, the pyramid 4, 3, 2, 1 leaves 2 over, and the result
// is 4, 3, 3, 2, 1 with 13 places.
std::vector<int> Bhv3DShapeLayout::GetTowerHeights(int childCount, int bottomCount, int offsetCount) {
  const int largest = std::max(bottomCount, 1);
  std::vector<int> heights;
  int left = childCount;
  for (int size = largest; left > 0 && size >= 1; size -= offsetCount) {
    heights.push_back(size);
    left -= size;
  }

  // What the pyramid cannot hold repeats its bottom layer, and the last few repeat one higher up, or the
  // bottom one again in a tower of a single layer size.
  int pick = 0;
  for (int i = 0; i < std::ssize(heights); ++i) {
    if (i > pick) pick = heights[i];
  }
  if (pick <= 0) pick = largest;
  for (; left >= largest; left -= largest) heights.insert(heights.begin(), largest);
  for (; left > 0 && pick > 0; left -= pick) heights.insert(std::ranges::find(heights, pick), pick);
  return heights;
}

int Bhv3DShapeLayout::GetFitTowerBottomCount(int childCount, int maxBottom, int offsetCount, int topCount) {
  if (offsetCount == 0) return std::min(maxBottom, childCount);
  int size = topCount;
  // The top layer is already taken off, so each round grows the size before subtracting it. Ten
  // children with a top and an offset of 1 use 1 + 2 + 3 + 4 and give 4, unless `maxBottom` is
  // lower.
  for (int left = childCount - size; left > 0 && size >= 1; left -= size) size += offsetCount;
  return std::max(std::min(size, maxBottom), 1);
}

float Bhv3DShapeLayout::GetRadiusScaleByCount(int height) {
  constexpr float scales[] = {0, 0, 0.5f, 0.67f, 1, 1.05f, 1.15f};
  constexpr int last = std::ssize(scales) - 1;
  constexpr float growth = 0.14f;
  // Past the table the scale grows evenly: 8 gives 1.15 + 2 * 0.14 = 1.43.
  return height >= 0 && height <= last ? scales[height] : scales[last] + (height - last) * growth;
}

Stack::Points Bhv3DShapeLayout::GetLinePositions(float width, int count, float /*offsetZ*/) {
  if (count <= 1) return Points(1);
  Points points;
  // Centres each point in its share of the width: width 4 and count 4 give -1.5, -0.5, 0.5 and
  // 1.5.
  for (int i = 0; i < count; ++i) points.emplace_back(((i + 0.5f) / count - 0.5f) * width, 0, 0);
  return points;
}

Stack::Points Bhv3DShapeLayout::GetRingPositions(float radius, int count, float offsetAngle) {
  if (count <= 1) return Points(1);
  Points points;
  for (int i = 0; i < count; ++i)
    points.push_back(OnFloorCircle(radius, CircleSpacing::ONE_CIRCLE * i / count + offsetAngle));
  return points;
}

}  // namespace OrvixBehaviour
