/*
 * Converts between world directions and an object's rotation. Facing is set through pitch and yaw,
 * while `SetUp` and `TurnToward` share one axis-and-angle turn. `Unit` maps too short a direction
 * to zero, and callers test for that zero before they turn anything.
 */
#include "engine/scene/heading.h"

#include <glm/gtc/quaternion.hpp>

namespace Heading {

namespace {

constexpr float noLength = 1e-5f;

// Needs unit vectors: the projection below relies on it, and atan2 of sine and cosine stays
// precise near 0 and 180 degrees.
Quat TurnBetween(Vec3 from, Vec3 to, float share) {
  const Vec3 across = glm::cross(from, to);
  const float angle = std::atan2(glm::length(across), glm::dot(from, to));
  Vec3 axis = Unit(across);
  // Opposite directions leave the axis open: a turn in the screen's plane is taken where there is one.
  if (axis == Vec3(0)) axis = Unit(forward - from * from.z);
  // Reached when `from` lies along z itself, where the projection vanishes too.
  if (axis == Vec3(0)) axis = up;
  return glm::angleAxis(angle * share, axis);
}

}  // namespace

Vec3 Forward(const Transform& object) { return object.Rotation() * forward; }

Vec3 Up(const Transform& object) { return object.Rotation() * up; }

void SetForward(Transform& object, Vec3 direction) {
  if (Unit(direction) == Vec3(0)) return;
  // For (0, 1, 1) the pitch is -45 degrees and the yaw 0.
  const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  object.SetEuler({glm::degrees(pitch), Yaw(direction), 0});
}

void LookAt(Transform& object, Vec3 point) { SetForward(object, point - object.Position()); }

void SetUp(Transform& object, Vec3 direction) {
  if (Unit(direction) != Vec3(0)) object.SetRotation(TurnBetween(up, Unit(direction), 1));
}

// With x first, 0 lies along z and 90 along x; (-1, 0, 0) gives -90, which becomes 270.
float Yaw(Vec3 direction) { return Repeat(glm::degrees(std::atan2(direction.x, direction.z)), 360); }

Vec3 Unit(Vec3 direction) { return glm::length(direction) < noLength ? Vec3(0) : glm::normalize(direction); }

Vec3 TurnToward(Vec3 from, Vec3 to, float share) {
  // The turn is applied to `from` as given, so its length is kept.
  return Unit(to) == Vec3(0) ? from : TurnBetween(Unit(from), Unit(to), Clamp01(share)) * from;
}

}  // namespace Heading
