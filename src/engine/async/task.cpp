#include "engine/async/task.h"

#include "engine/core/clock.h"

Wait Delay(float seconds) {
  return {[due = Deadline(seconds)] { return due.HasPassed(); }};
}

Wait Delay(std::chrono::milliseconds duration) {
  return Delay(std::chrono::duration<float>(duration).count());
}

Wait NextFrame() { return Delay(0.0f); }

Wait EndOfFrame() {
  return {[] { return true; }, Job::Phase::EndOfFrame};
}

Wait WaitUntil(std::function<bool()> condition) {
  const bool holds = condition();
  return {.isOver = std::move(condition), .isOverAtOnce = holds};
}
