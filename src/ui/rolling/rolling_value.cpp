/*
 * Moves `value` toward `_targetValue` frame by frame. `Scroll` starts this at once or through a
 * delayed call, which returns by name through `OnMessage` to `ActiveScroll`.
 */
#include "ui/rolling/rolling_value.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace OrvixUI {

namespace {

constexpr float nominalFrameRate = 60;
constexpr float closeEnough = 0.001f;

}  // namespace

void RollingValue::ScrollTo(float target) {
  _targetValue = target;
  Scroll();
}

void RollingValue::Scroll() {
  if (isScrolling) return;
  if (runWaitTimer <= 0) return ActiveScroll();
  // The flag keeps further calls during the wait from queueing a second start.
  if (!std::exchange(*isDelayWait, true)) CallLater("ActiveScroll", runWaitTimer);
}

void RollingValue::Stop() {
  value = _targetValue;
  // A start still pending would otherwise set the roll going again after the stop.
  CancelCalls("ActiveScroll");
  isScrolling = false;
  isDelayWait = false;
  Redraw();
}

void RollingValue::OnWake() {
  if (!playAtStart) return;
  Redraw();
  Scroll();
}

void RollingValue::OnUpdate() {
  if (!isScrolling) return;
  // With `lerpValue` 0.1, a 1/60 s frame covers 0.1 of the way and a 1/30 s frame 0.2. The clamp
  // keeps a long frame from overshooting.
  const float share = Clamp01(Clock::Delta() * nominalFrameRate * lerpValue);
  const float next = value + (_targetValue - value) * share;
  // Near a large target the step gets too small to change a float.
  const bool isStuck = share > 0 && next == value;
  isScrolling = !isStuck && std::abs(next - _targetValue) > closeEnough;
  value = isScrolling ? next : _targetValue;
  Redraw();
  if (!isScrolling) scrollEndEvent.Raise();
}

bool RollingValue::OnMessage(const Message& message) {
  return message.Call("ActiveScroll", this, &RollingValue::ActiveScroll);
}

void RollingValue::ActiveScroll() {
  isScrolling = true;
  isDelayWait = false;
}

}  // namespace OrvixUI
