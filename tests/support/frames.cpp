/*
 * Drives the engine in fixed steps of 1/60 second, so that every wait is a number of frames and
 * does not depend on the wall clock.
 */
#include "support/frames.h"

#include "engine/input/input.h"
#include "engine/loop/engine.h"

namespace {

constexpr double framesPerSecond = 60;

// Rounds to the nearest frame: 0.02 s is 1.2 frames and becomes 1.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * framesPerSecond)); }

}  // namespace

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) Engine::Step(1 / framesPerSecond);
}

void RunFor(double seconds) { RunFrames(FramesIn(seconds)); }

bool RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last, so zero seconds still
  // test it once.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    RunFrames();
  }
  return true;
}

void TapAt(Vec2 point) {
  for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
    Input::Push({.kind = kind, .position = point});
    RunFrames();
  }
}
