#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/clock.h"

namespace {

// With no target the display sets the pace, but a hidden window or a virtual display sets none.
constexpr int fastestRate = 240;

}  // namespace

FramePacer::FramePacer()
    : FramePacer({.now = [] { return std::chrono::steady_clock::now(); },
                  .sleepUntil = [](Moment moment) { std::this_thread::sleep_until(moment); }}) {}

FramePacer::FramePacer(Time time) : time(std::move(time)), last(this->time.now()), due(last) {}

double FramePacer::Wait() {
  using namespace std::chrono;
  const int rate =
      Clock::FrameRateTarget() > 0 ? std::min(Clock::FrameRateTarget(), fastestRate) : fastestRate;
  // Counting from when the last frame was due keeps oversleeping from adding up; a late frame earns no
  // burst of early ones.
  due = std::max(due + nanoseconds(1s) / rate, time.now());
  time.sleepUntil(due);
  const Moment now = time.now();
  return duration<double>(now - std::exchange(last, now)).count();
}
