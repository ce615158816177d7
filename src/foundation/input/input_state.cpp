/*
 * Derives press and release edges from two successive inputs and times them.
 */
#include "foundation/input/input_state.h"

void OrvixUtils::InputState::Tick(bool input, float dt) {
  extendTimer.Tick(dt);
  delayTimer.Tick(dt);
  curState = IsPressing = input;
  OnPressed = curState && !lastState;
  OnReleased = !curState && lastState;
  lastState = curState;
  // Timers start after they advance, so a new one does not lose this tick's `dt`.
  if (OnPressed) StartTimer(delayTimer, delayDuration);
  if (OnReleased) StartTimer(extendTimer, extendDuration);
  IsExtending = extendTimer.IsRunning();
  IsDelaying = delayTimer.IsRunning();
}
