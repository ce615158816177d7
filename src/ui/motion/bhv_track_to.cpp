/*
 * Homes in on an object or a fixed point, turning and moving in each update until it is within
 * reach. `Track` picks the target, `Step` refreshes its position and flies, and callbacks report a
 * hit or a lost target.
 */
#include "ui/motion/bhv_track_to.h"

#include "engine/core/clock.h"
#include "engine/scene/heading.h"
#include "engine/scene/scene_object.h"

namespace OrvixBehaviour {

void BhvTrackTo::Track(Ref<SceneObject> obj) {
  target = obj;
  // Remembered so that there is still a place to fly to if the object vanishes.
  if (target) targetPosition = target->Position();
  isTracking = true;
  tracksPoint = false;
}

void BhvTrackTo::Track(Ref<SceneObject> obj, float startSpeed, float turnRate) {
  speed = startSpeed;
  radian = turnRate;
  Track(obj);
}

void BhvTrackTo::Track(Vec3 position) {
  target = nullptr;
  targetPosition = position;
  isTracking = tracksPoint = true;
}

void BhvTrackTo::Stop() {
  // A later `Track` without a start speed accelerates from 0.
  speed = 0;
  CancelTrack(false);
}

void BhvTrackTo::CancelTrack(bool invoke) {
  target = nullptr;
  isTracking = false;
  if (invoke) onCancelTarget();
}

void BhvTrackTo::OnUpdate() {
  constexpr float hitDistance = 0.5f;
  if (!isTracking) return;
  if (!tracksPoint && !(target && target->IsActiveInHierarchy())) CancelTrack(true);
  Step();
  if (glm::distance(Object().Position(), targetPosition) > hitDistance) return;
  // Cleared before the callback, which may then start the next track.
  isTracking = false;
  onHitTarget();
}

void BhvTrackTo::Step() {
  if (target) targetPosition = target->Position();
  speed = std::min(speed + accel * Clock::Delta(), maxSpeed);
  const Vec3 way = targetPosition - Object().Position();
  // Already at the target there is no direction, and the division by the distance below would
  // fail.
  if (Heading::Unit(way) == Vec3(0)) return;
  // With `radian` 1 and 4 units to go, it turns by a quarter of the remaining angle.
  const Vec3 heading = Heading::TurnToward(mode2d ? Heading::Up(Object()) : Heading::Forward(Object()), way,
                                           radian / glm::length(way));
  mode2d ? Heading::SetUp(Object(), heading) : Heading::SetForward(Object(), heading);
  Object().SetPosition(Object().Position() + heading * speed * Clock::Delta());
}

}  // namespace OrvixBehaviour
