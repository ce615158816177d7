/*
 * Adds up frame time in curTime and raises OnTimeEvents whenever it reaches endTime, until
 * targetLoop cycles are done.
 */
#include "ui/timing/bhv_timer.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace OrvixBehaviour {

void BhvTimer::StartTimer() {
  loopTime = 0;
  endTime = targetTime;
  _isRunning = true;
}

void BhvTimer::StartTimer(float interval, int repeat, float timeRnd) {
  targetTime = interval;
  targetLoop = repeat;
  targetTimeRandom = timeRnd;
  StartTimer();
}

Routine BhvTimer::DelayStartTimer(float delay, float interval) {
  StartTimer(interval, 1);
  // StartTimer has just set the timer running; it must stand still until the delay is over.
  _isRunning = false;
  co_await Delay(delay);
  _isRunning = true;
}

void BhvTimer::OnWake() {
  if (activeAtStart) StartTimer();
}

void BhvTimer::OnUpdate() {
  if (!_isRunning) return;
  curTime += Clock::Delta();
  if (curTime < endTime) return;
  // What ran over is dropped, so that a frame raises one event at most, however long it was.
  curTime = 0;
  ++loopTime;
  OnTimeEvents.Raise();
  if (targetLoop > 0 && loopTime >= targetLoop) return StopTimer();
  // With targetTime 2 and targetTimeRandom 0.5, the next cycle lasts 1.5 to 2.5 seconds.
  endTime = targetTime + (targetTimeRandom == 0 ? 0 : Random::Range(-1.0f, 1.0f) * targetTimeRandom);
}

}  // namespace OrvixBehaviour
