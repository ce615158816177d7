#pragma once

#include "engine/scene/transform.h"

/// Where an object faces in the world. Its forward direction is its z axis. A direction of no length turns
/// nothing.
namespace Heading {

inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 up{0, 1, 0};

Vec3 Forward(const Transform& object);
Vec3 Up(const Transform& object);

/// Without any roll.
void SetForward(Transform& object, Vec3 direction);
void LookAt(Transform& object, Vec3 point);

/// By the shortest turn from upright.
void SetUp(Transform& object, Vec3 direction);

/// Degrees about the up axis from `forward` to the direction, in [0, 360).
float Yaw(Vec3 direction);

/// Of length 1, or zero for a direction of no length.
Vec3 Unit(Vec3 direction);

/// The direction `from`, turned by a share of its angle to `to`.
Vec3 TurnToward(Vec3 from, Vec3 to, float share);

/// An angle, moved by a share of the shorter way to another.
inline float MixAngle(float from, float to, float share) {
  return from + DeltaAngle(from, to) * Clamp01(share);
}

}  // namespace Heading
