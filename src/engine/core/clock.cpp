/*
 * Advance moves all the times together, once a frame; the rest only reads them.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <atomic>

namespace Clock {
namespace {

constexpr double longestFrame = 0.1;

std::atomic<double> now = 0;
double realNow = 0;
float delta = 0;
std::int64_t frame = 0;
int frameRateTarget = 60;

}  // namespace

double Now() { return now; }

float Delta() { return delta; }

double RealNow() { return realNow; }

std::int64_t Frame() { return frame; }

void SetFrameRateTarget(int framesPerSecond) { frameRateTarget = framesPerSecond; }

int FrameRateTarget() { return frameRateTarget; }

void Advance(double seconds) {
  // A stall of 2 s moves game time by 0.1 s and real time by 2 s.
  const double step = std::min(seconds, longestFrame);
  now = now + step;
  realNow += seconds;
  delta = static_cast<float>(step);
  // Counts even a frame of 0 seconds, since a Deadline waits for this number to change.
  ++frame;
}

}  // namespace Clock
