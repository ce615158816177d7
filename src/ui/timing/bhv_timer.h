#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace OrvixBehaviour {

/// Raises an event at the end of each cycle. No start resets the time into the cycle.
class BhvTimer : public Component {
 public:
  bool activeAtStart = true;
  /// A label; not read.
  std::string tid;
  /// Cycles to run; 0 or less for no end.
  int targetLoop = 0;
  /// Seconds a cycle. From the second on, each is up to `targetTimeRandom` longer or shorter.
  float targetTime = 2;
  float targetTimeRandom = 0;
  Event<> OnTimeEvents;

  void StartTimer();
  void StartTimer(float interval, int repeat, float timeRnd = 0);

  /// One cycle, which begins after `delay` seconds.
  Routine DelayStartTimer(float delay, float interval);

  void StopTimer() { _isRunning = false; }
  void ResetTime() { curTime = 0; }

  bool isRunning() const { return _isRunning; }
  void SetIsRunning(bool value) { _isRunning = value; }
  float CurTime() const { return curTime; }
  float LeftTime() const { return endTime - curTime; }
  float GetProgress() const { return targetTime > 0 ? curTime / targetTime : 1; }

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  float curTime = 0;
  float endTime = 0;
  int loopTime = 0;
  bool _isRunning = false;
};

}  // namespace OrvixBehaviour
