#pragma once

#include <chrono>

/// Holds the frame loop to `Clock::FrameRateTarget` by sleeping.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the real seconds since the call before.
  double Wait();

 private:
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point due = last;
};
