/*
 * Advances a countdown through its states and derives a one-tick finish signal by comparing the
 * state with that of the previous tick.
 */
#include "foundation/tools/timer.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace OrvixUtils {

// Assigning a fresh timer also clears the pause, the elapsed time and the previous state.
void Timer::StartTimer(float duration, bool loop) {
  constexpr float shortest = 0.01f;
  *this = Timer(duration > 0 ? duration : shortest, loop);
  state = State::Running;
}

void Timer::Tick(float dt) {
  if (paused) return;
  elapseTime += dt == frameStep ? Clock::Delta() : dt;
  // A looping timer stays finished for one tick; the next one restarts it from 0, dropping that
  // tick's time and any overshoot.
  if (IsFinshed() && loop) {
    elapseTime = 0;
    state = State::Running;
  } else if (IsRunning() && elapseTime >= duration) {
    state = State::Finished;
  }
  OnFinished = IsFinshed() && state != _lastState;
  _lastState = state;
}

float Timer::progress() const { return duration > 0 ? std::clamp(elapseTime / duration, 0.0f, 1.0f) : 1; }

float Timer::LeftTime() const { return std::max(duration - elapseTime, 0.0f); }

}  // namespace OrvixUtils
