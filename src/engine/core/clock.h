#pragma once

#include <cmath>
#include <cstdint>

/// Time as the frame loop hands it in. Main thread only, but for `Now`.
namespace Clock {

/// Seconds of game time at the start of this frame. Any thread may read it.
double Now();

/// Seconds of game time since the frame before. A long stall counts as a short frame, so nothing leaps.
float Delta();

/// Seconds since the start, with stalls counted in full.
double RealNow();

std::int64_t Frame();

/// Frames a second that the window is paced to; 0 or less means as many as the display takes.
void SetFrameRateTarget(int framesPerSecond);
int FrameRateTarget();

/// For the frame loop: starts a frame `seconds` after the last.
void Advance(double seconds);

}  // namespace Clock

/// A moment of game time, never in the frame in which it was set.
class Deadline {
 public:
  /// Sums of frame times miss round numbers by a hair; without this, 0.5 s would often take 31 frames.
  static constexpr double slack = 1e-5;

  /// A time that is no number, as a setting may hold, would never come: it is the next frame.
  explicit Deadline(double secondsFromNow)
      : time(Clock::Now() + (std::isnan(secondsFromNow) ? 0 : secondsFromNow) - slack) {}

  bool HasPassed() const { return Clock::Frame() > frame && Clock::Now() >= time; }

 private:
  double time;
  std::int64_t frame = Clock::Frame();
};
