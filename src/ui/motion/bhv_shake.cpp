/*
 * Offsets an object at random in each update until a timer runs out or, in decay mode, the
 * strength is gone.
 */
#include "ui/motion/bhv_shake.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace OrvixBehaviour {

namespace {

constexpr float faintest = 0.01f;
constexpr float nominalFrameRate = 60;

}  // namespace

void BhvShake::Shake(float time, float intensityScale) {
  // A new shake during a running one keeps the old origin; otherwise a displaced position would
  // become the place of rest.
  if (!std::exchange(isShaking, true)) _originPos = Object().LocalPosition();
  _timer = time > 0 ? time : shakeTime;
  _intensity = intensity * intensityScale;
}

void BhvShake::OnWake() {
  _originPos = Object().LocalPosition();
  _intensity = intensity;
}

void BhvShake::OnUpdate() {
  if (!isShaking) return;
  _timer -= Clock::Delta();
  if (_timer <= 0) {
    isShaking = false;
    if (!moveingMode) Object().SetLocalPosition(_originPos);
    return;
  }
  Vec3 offset = _intensity;
  for (int axis = 0; axis < 3; ++axis) offset[axis] *= Random::Range(-1.0f, 1.0f);
  isShaking = !decayMode || Decay();
  const Vec3 base = moveingMode ? Object().LocalPosition() : _originPos;
  Object().SetLocalPosition(isShaking ? base + offset : _originPos);
}

bool BhvShake::Decay() {
  // With `damping` 0.01 a frame of 1/60 s keeps 0.99, and one of 1/30 s keeps 0.98. From 0.05 the
  // fade takes about 160 frames at 60 a second, so a default shake ends by its timer first.
  const float kept = 1 - Clock::Delta() * damping * nominalFrameRate;
  for (int axis = 0; axis < 3; ++axis) _intensity[axis] *= _intensity[axis] > faintest ? kept : 0;
  if (std::max({_intensity.x, _intensity.y, _intensity.z}) >= faintest) return true;
  _intensity = {};
  return false;
}

}  // namespace OrvixBehaviour
