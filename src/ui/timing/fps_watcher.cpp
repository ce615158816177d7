/*
 * Counts frames and, once f_UpdateInterval has passed, turns them into a rate that the label shows
 * until the next measurement.
 */
#include "ui/timing/fps_watcher.h"

#include "engine/canvas/debug_label.h"
#include "engine/core/clock.h"
#include "foundation/text/number_text.h"

namespace {

constexpr Rect labelBox{{10, 10}, {110, 40}};
constexpr int fontSize = 40;

Color ColorOf(float fps) {
  // Exactly 50 is yellow and exactly 40 red, as is the 0 that stands before the first measurement.
  if (fps > 50) return {0, 1, 0};
  return fps > 40 ? Color{1, 1, 0} : Color{1, 0, 0};
}

}  // namespace

void FPSWatcher::OnWake() {
  if (SetTargetFrameRate) Clock::SetFrameRateTarget(targetFrameRate);
  f_LastInterval = Clock::RealNow();
}

void FPSWatcher::OnUpdate() {
  ++i_Frames;
  if (const double elapsed = Clock::RealNow() - f_LastInterval; elapsed > f_UpdateInterval) {
    // Divided by the time really passed, not by the interval: 30 frames in 0.6 s give 50.
    f_Fps = static_cast<float>(i_Frames / elapsed);
    i_Frames = 0;
    f_LastInterval = Clock::RealNow();
  }
  if (showFPS) DebugLabel::Draw(labelBox, "FPS:" + NumberText::Format(f_Fps, "F2"), fontSize, ColorOf(f_Fps));
}
