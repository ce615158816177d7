#pragma once

#include <cmath>

namespace OrvixUtils {

/// As the step of a tick: the frame's own time.
inline constexpr float frameStep = -1;

/// A time worked out from nothing (0 / 0) is no number, and a countdown of it would never end: it reads as
/// none. The engine's deadlines read it so themselves.
inline float TimeOrZero(float seconds) { return std::isnan(seconds) ? 0 : seconds; }

/// A countdown in seconds that its owner ticks.
class Timer {
 public:
  enum class State { Idle, Running, Finished };

  explicit Timer(float duration = 1, bool loop = false) : duration(duration), loop(loop) {}

  /// A duration of 0 or less counts as 0.01.
  void StartTimer(float duration, bool loop = false);
  void Tick(float dt = frameStep);

  bool IsRunning() const { return state == State::Running; }
  bool IsFinshed() const { return state == State::Finished; }
  float progress() const;
  float LeftTime() const;

  /// Goes on growing after the timer has finished.
  float ElapseTime() const { return elapseTime; }
  void SetElapseTime(float seconds) { elapseTime = seconds; }

  State state = State::Idle;
  float duration;
  bool loop;
  bool paused = false;

  /// True only for the tick on which the timer finished.
  bool OnFinished = false;

 private:
  State _lastState = State::Idle;
  float elapseTime = 0;
};

}  // namespace OrvixUtils
