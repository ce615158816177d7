/*
 * Works out rotations, segment crossings and projections on lines from plain vectors, with no
 * shared state. Both crossing queries rest on one helper that looks at x and y alone. The segment
 * projection first finds the foot on the endless line, then swaps it for an end when it falls
 * outside.
 */
#include "foundation/spatial/math3d.h"

#include <optional>

#include <glm/ext/quaternion_trigonometric.hpp>

#include "engine/scene/heading.h"

namespace OrvixUtils::Math3d {
namespace {

float Cross(Vec2 p, Vec2 q) { return p.x * q.y - p.y * q.x; }

bool IsBetween(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }

// By shares of each segment rather than by slopes, so that rounding cannot put the point beside a level one.
std::optional<Vec2> Crossing(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  // Zero when the segments are parallel or one has no length, and it divides both shares below.
  // For a from (0,0) to (4,0) and b from (1,-1) to (1,1) it is 8, `alongA` is 2/8 and the crossing
  // is (1,0).
  const float d = Cross(a2 - a1, b2 - b1);
  if (d == 0) return std::nullopt;
  const float alongB = Cross(a2 - a1, a1 - b1) / d;
  const float alongA = Cross(b2 - b1, a1 - b1) / d;
  if (!IsBetween(alongA, 0, 1) || !IsBetween(alongB, 0, 1)) return std::nullopt;
  return a1 + (a2 - a1) * alongA;
}

}  // namespace

Vec2 SquareToCircle(Vec2 input) {
  // A corner (1,1) becomes about (0.71,0.71), on the circle, while (1,0) stays put.
  return {input.x * std::sqrt(1 - input.y * input.y / 2), input.y * std::sqrt(1 - input.x * input.x / 2)};
}

Vec3 RotateRound(Vec3 position, Vec3 center, Vec3 axis, float angle) {
  return center + glm::angleAxis(glm::radians(angle), Heading::Unit(axis)) * (position - center);
}

bool IsLineLineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  return Crossing(a1, a2, b1, b2).has_value();
}

Vec3 LineLineIntersectionPoint(Vec3 lineAStart, Vec3 lineAEnd, Vec3 lineBStart, Vec3 lineBEnd) {
  return Vec3(Crossing(lineAStart, lineAEnd, lineBStart, lineBEnd).value_or(Vec2(0)), 0);
}

bool IsInsideLine(Vec3 start, Vec3 end, float x, float y) {
  return IsBetween(x, start.x, end.x) && IsBetween(y, start.y, end.y);
}

bool IsInsideLine(Vec3 p, Vec3 start, Vec3 end) {
  return IsInsideLine(start, end, p.x, p.y) && IsBetween(p.z, start.z, end.z);
}

Vec3 GetNormalPointOnLine(Vec3 point, Vec3 pathStart, Vec3 pathEnd) {
  return ProjectPointOnLine(pathStart, Heading::Unit(pathEnd - pathStart), point);
}

Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
  return linePoint + lineVec * glm::dot(point - linePoint, lineVec);
}

int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
  if (glm::dot(point - linePoint1, linePoint2 - linePoint1) <= 0) return 1;
  // Points before the start are already ruled out, so the distance from the start alone decides.
  return glm::distance(linePoint1, point) <= glm::distance(linePoint1, linePoint2) ? 0 : 2;
}

Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
  const Vec3 foot = GetNormalPointOnLine(point, linePoint1, linePoint2);
  // Ordered to match the side codes 0, 1 and 2. On a segment from x = 0 to 4, a foot at x = 6 has
  // side 2 and yields the end.
  const Vec3 bySide[] = {foot, linePoint1, linePoint2};
  return bySide[PointOnWhichSideOfLineSegment(linePoint1, linePoint2, foot)];
}

}  // namespace OrvixUtils::Math3d
