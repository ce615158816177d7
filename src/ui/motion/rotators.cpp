/*
 * Three steady rotations, scaled by the frame time: about the object's own centre, about world up,
 * and round a pivot.
 */
#include "ui/motion/rotators.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.h"
#include "engine/scene/heading.h"
#include "engine/scene/scene_object.h"

namespace OrvixBehaviour {

void BhvRotate::OnUpdate() {
  const Quat turn = FromEuler(angle * Clock::Delta());
  // The order picks the space: a turn on the left acts about world axes, on the right about the
  // object's own.
  Object().SetRotation(space == Space::World ? turn * Object().Rotation() : Object().Rotation() * turn);
}

void BhvRotateAlone::OnEnable() { angles = Object().Euler(); }

void BhvRotateAlone::OnUpdate() {
  angles.y += speed * Clock::Delta();
  Object().SetEuler(angles);
}

void BhvRotateAround::OnUpdate() {
  const Vec3 axis = Heading::Unit(rotateAxis);
  if (!pivot || axis == Vec3(0)) return;
  const Quat turn = glm::angleAxis(glm::radians(speed * Clock::Delta()), axis);
  const Vec3 center = pivot->Position();
  // Position and rotation take the same turn, so the same side keeps facing the pivot.
  Object().SetPosition(center + turn * (Object().Position() - center));
  Object().SetRotation(turn * Object().Rotation());
}

}  // namespace OrvixBehaviour
