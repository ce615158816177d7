#pragma once

#include <chrono>
#include <functional>

/// Holds the frame loop to `Clock::FrameRateTarget` by sleeping.
class FramePacer {
 public:
  using Moment = std::chrono::steady_clock::time_point;

  /// Where the pacer reads the time and how it sleeps.
  struct Time {
    std::function<Moment()> now;
    std::function<void(Moment)> sleepUntil;
  };

  /// On the steady clock, sleeping the thread.
  FramePacer();

  /// On a clock of the caller's, which lets a test pace a loop without waiting.
  explicit FramePacer(Time time);

  /// Sleeps until the next frame is due, and gives the real seconds since the call before.
  double Wait();

 private:
  Time time;
  Moment last;
  Moment due;
};
