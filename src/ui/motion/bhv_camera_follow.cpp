/*
 * Eases an object toward a place behind its target and turns it in late update. `Follow` and
 * `UnFollow` switch this on and off, while the two timed calls change a setting and have it put
 * back by a delayed message.
 */
#include "ui/motion/bhv_camera_follow.h"

#include "engine/core/clock.h"
#include "engine/scene/heading.h"
#include "engine/scene/scene_object.h"

namespace OrvixBehaviour {

void BhvCameraFollow::Follow(Ref<SceneObject> target, Vec3 offset) {
  followTarget = target;
  pinOffset = offset;
  isFollow = true;
}

void BhvCameraFollow::UnFollow() {
  Follow(nullptr, {});
  // Must come last, since `Follow` has just set it.
  isFollow = false;
}

void BhvCameraFollow::ForceSetPostion() {
  if (followTarget) Object().SetPosition(Goal());
}

void BhvCameraFollow::SetLookAtDelay(float time) {
  isLookAt = true;
  // The name comes back through `OnMessage`, so the strings there must match.
  CallLater("SetLookAtDefault", time);
}

void BhvCameraFollow::SetRotateSpeedUp(float time) {
  constexpr float speedUp = 5;
  followLerpSpeedPlus = speedUp;
  CallLater("SetRotateLerpDefault", time);
}

void BhvCameraFollow::OnLateUpdate() {
  if (!followTarget || !isFollow) return;
  // At 60 frames a second the defaults give 2 / 60, about 0.03 of the way. The clamp keeps a long
  // frame from overshooting.
  const float share = Clamp01(followLerpSpeed * followLerpSpeedPlus * Clock::Delta());
  if (isLookAt) {
    Heading::LookAt(Object(), followTarget->Position());
  } else {
    const Vec3 goal(defaultRotation.x, Heading::Yaw(Heading::Forward(*followTarget)), defaultRotation.z);
    Vec3 angles = Object().Euler();
    for (int axis = 0; axis < 3; ++axis) angles[axis] = Heading::MixAngle(angles[axis], goal[axis], share);
    Object().SetEuler(angles);
  }
  Object().SetPosition(glm::mix(Object().Position(), Goal(), share));
}

bool BhvCameraFollow::OnMessage(const Message& message) {
  return message.Call("SetLookAtDefault", this, &BhvCameraFollow::SetLookAtDefault) ||
         message.Call("SetRotateLerpDefault", this, &BhvCameraFollow::SetRotateLerpDefault);
}

Vec3 BhvCameraFollow::Goal() const {
  // Turns the offset by yaw alone, so a target that pitches or rolls does not swing the camera.
  return followTarget->Position() + FromEuler({0, followTarget->Euler().y, 0}) * pinOffset;
}

}  // namespace OrvixBehaviour
