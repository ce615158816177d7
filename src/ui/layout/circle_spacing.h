#pragma once

#include "engine/core/math.h"

/// On a circle in the XZ plane, from the x axis toward the z axis.
inline Vec3 OnFloorCircle(float radius, float degrees) {
  return Vec3(std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees))) * radius;
}

/// How the circle layouts share out their circle. Angles are in degrees.
struct CircleSpacing {
  enum class ModeEnum { AverageFill, FixedStep };

  static constexpr float ONE_CIRCLE = 360;

  ModeEnum mode = ModeEnum::AverageFill;
  bool lookAtToPivot = false;
  /// The angle of the first child.
  float offset = 0;
  /// Between neighbours, with `FixedStep`.
  float spacing = 0;
  float radius = 0;

  /// From the centre to a child, counter-clockwise from straight up.
  Vec2 Spoke(int index, int count) const {
    const float step = mode == ModeEnum::FixedStep ? spacing : ONE_CIRCLE / count;
    const float angle = glm::radians(step * index + offset);
    return Vec2(-std::sin(angle), std::cos(angle)) * radius;
  }
};
