#pragma once

#include "foundation/tools/timer.h"

namespace OrvixUtils {

/// Tells taps from holds. Its owner ticks it once a frame with whether the input is down.
class InputState {
 public:
  InputState(float delayTime, float extendTime) : delayDuration(delayTime), extendDuration(extendTime) {}

  void Tick(bool input, float dt = frameStep);

  /// Down for longer than the delay, or released no longer ago than the extension.
  bool IsHolding() const { return (IsPressing && !IsDelaying) || IsExtending; }

  /// Seconds held beyond the delay; negative within it.
  float HoldingTime() const { return delayTimer.ElapseTime() - delayTimer.duration; }

  bool OnTap() const { return OnReleased && IsDelaying; }
  bool OnHoldReleased() const { return OnReleased && !IsDelaying; }

  float delayDuration;
  float extendDuration;

  // As of the last tick.
  bool OnPressed = false;
  bool OnReleased = false;
  bool IsPressing = false;
  bool IsExtending = false;
  bool IsDelaying = false;

 private:
  static void StartTimer(Timer& timer, float duration) { timer.StartTimer(duration, false); }

  bool curState = false;
  bool lastState = false;
  Timer extendTimer;
  Timer delayTimer;
};

}  // namespace OrvixUtils
