/*
 * Steps an object toward a goal in each update while it runs, speeding up within limits, and
 * raises an event on arrival.
 */
#include "ui/motion/bhv_move_to.h"

#include "engine/core/clock.h"
#include "engine/scene/heading.h"
#include "engine/scene/scene_object.h"

namespace OrvixBehaviour {

void BhvMoveTo::setSpeed(float present, float most, float accel) {
  speed = present;
  speedMax = most;
  acceleration = accel;
}

void BhvMoveTo::MoveToObject(Ref<SceneObject> target) {
  targetObject = target;
  _isRunning = true;
}

void BhvMoveTo::MoveTo(Vec3 position) {
  targetPos = position;
  // Clearing the object keeps `UpdateTarget` from overwriting the point.
  MoveToObject(nullptr);
}

void BhvMoveTo::UpdateTarget() {
  if (targetObject) targetPos = targetObject->Position();
}

void BhvMoveTo::OnUpdate() {
  if (!_isRunning) return;
  UpdateTarget();
  speed = std::max(std::min(speed + acceleration * Clock::Delta(), speedMax), 0.0f);
  // A listener may set the next target, which this frame's step must not leap to.
  const Vec3 goal = targetPos;
  const float distance = glm::distance(Object().Position(), goal);
  if (distance < closeLimitRange) {
    // Set before the event, so that a listener that starts a new move is not stopped again.
    _isRunning = followForever;
    OnComplete();
  }
  const float step = speed * Clock::Delta();
  if (step == 0) return;
  // With 2 units to go, a step of 0.5 covers a quarter of the way; a step past the goal lands on
  // it.
  Object().SetPosition(step >= distance ? goal : glm::mix(Object().Position(), goal, step / distance));
  if (isRotateToTarget) Heading::LookAt(Object(), goal);
}

}  // namespace OrvixBehaviour
