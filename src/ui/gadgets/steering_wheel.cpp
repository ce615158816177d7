/*
 * Turns a wheel by the angle between where a press began and where the pointer is now, both seen
 * from the object's position. `OnPointerDown` claims one pointer, `OnDrag` sets `targetAngle`, and
 * `OnUpdate` eases the picture towards it and raises the value during a hold. `OnJoystickCancel`
 * only zeroes the target, so the same easing brings the wheel back.
 */
#include "ui/gadgets/steering_wheel.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/heading.h"
#include "engine/scene/scene_object.h"

namespace OrvixUI {

namespace {

constexpr float deadPixels = 20;
constexpr float middleDegrees = 2;
constexpr float shortOfFullLock = 0.1f;
constexpr float followRate = 5;

}  // namespace

void SteeringWheel::OnJoystickCancel() {
  targetAngle = 0;
  _dragDirection = 0;
  touchId = mousePointerId;
  IsDraging = false;
}

bool SteeringWheel::GetTouchByFingerId(int fingerId, Touch& touch) {
  const auto found = std::ranges::find(Input::Touches(), fingerId, &Touch::fingerId);
  if (found == Input::Touches().end()) return false;
  touch = *found;
  return true;
}

void SteeringWheel::OnPointerDown(const PointerEvent& event) {
  // The first pointer keeps the wheel; later presses during the hold change nothing.
  if (std::exchange(IsDraging, true)) return;
  startPointerPos = event.position;
  touchId = event.pointerId;
}

void SteeringWheel::OnDrag(const PointerEvent& event) {
  const Vec2 from = startPointerPos - Vec2(Object().Position());
  const Vec2 to = event.position - Vec2(Object().Position());
  // A press within 20 pixels of the centre line, left or right, never turns the wheel.
  if (!IsDraging || event.pointerId != touchId || std::abs(from.x) <= deadPixels) return;
  const float limit = maxAngle - shortOfFullLock;
  // Cross and dot product give `atan2` a signed angle, positive counter-clockwise: from (100, 0)
  // to (0, 100) is 90 degrees.
  const float turn = glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
  const float angle = glm::clamp(turn, -limit, limit);
  if (_dragDirection == 0) _dragDirection = glm::sign(angle);
  // Near the middle the side is forgotten, so that one drag can steer left and then right.
  if (std::abs(angle) < middleDegrees) _dragDirection = 0;
  // A finger that goes on round past the far side must not flip the wheel over.
  if (angle * _dragDirection < 0) return;
  targetAngle = angle;
  backGround->SetLocalEuler({0, 0, angle});
}

void SteeringWheel::OnPointerUp(const PointerEvent& event) {
  if (event.pointerId == touchId) OnJoystickCancel();
}

void SteeringWheel::OnUpdate() {
  _targetAngle = Heading::MixAngle(_targetAngle, targetAngle, followRate * Clock::Delta());
  backGround->SetLocalEuler({0, 0, _targetAngle});
  if (!IsDraging) return;
  // A touch is also looked up each frame, so the hold ends when its finger is gone from the list,
  // even without `OnPointerUp`.
  if (touchId != mousePointerId) {
    Touch _touch;
    if (!GetTouchByFingerId(touchId, _touch)) {
      OnJoystickCancel();
    } else if (_touch.phase == Touch::Phase::Ended || _touch.phase == Touch::Phase::Canceled) {
      return OnJoystickCancel();
    }
  }
  // Negated because the angle grows to the left: 45 of 90 degrees gives -0.5. The test avoids
  // dividing by a `maxAngle` of 0.
  joysticValue = maxAngle > 0 ? std::clamp(-targetAngle / maxAngle, -1.0f, 1.0f) : 0;
  OnValueChanged.Raise(joysticValue);
}

}  // namespace OrvixUI
