#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double cosX = std::hypot(m[0][1], m[1][1]);
  glm::dvec3 angles(std::atan2(-m[2][1], cosX), 0, 0);
  if (cosX > 1e-4) {
    angles.y = std::atan2(m[2][0], m[2][2]);
    angles.z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, y and z turn about the same axis: y takes all of it.
    angles.y = std::atan2(-m[0][2], m[0][0]);
  }
  // Rounding noise just below zero would otherwise read back as 359.99997.
  const auto wrap = [](double angle) {
    return std::abs(angle) < 1e-6 ? 0 : Repeat(static_cast<float>(glm::degrees(angle)), 360);
  };
  return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}
