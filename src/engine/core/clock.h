#pragma once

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
