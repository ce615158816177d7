/*
 * Draws a white copy of the image's sprite, cut to a slanted band whose place follows from the
 * time since Play.
 */
#include "engine/canvas/shine.h"

#include "engine/canvas/image.h"
#include "engine/canvas/painter.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace {

/// The part of the unit square where x - y lies between `from` and `to`, which are within -1 to 1.
std::vector<Vec2> Band(float from, float to) {
  // Where the line enters the square: 0.3 at (0.3, 0) and -0.3 at (0, 0.3).
  const auto lowerEnd = [](float line) { return Vec2(std::max(line, 0.0f), std::max(-line, 0.0f)); };
  const auto upperEnd = [&](float line) { return 1.0f - lowerEnd(-line); };
  // A band across the diagonal takes in two corners of the square; otherwise the bend falls on one
  // of its edges.
  const float bend = std::clamp(0.0f, from, to);
  return {lowerEnd(from), lowerEnd(bend), lowerEnd(to), upperEnd(to), upperEnd(bend), upperEnd(from)};
}

}  // namespace

Shine::Shine() {
  color.a = 0.6f;
  raycastTarget = false;
}

void Shine::Play() { startTime = Clock::Now(); }

float Shine::Progress() const {
  // Counts as finished before the first Play.
  return *startTime && duration > 0 ? static_cast<float>(Clock::Now() - **startTime) / duration : 1;
}

void Shine::Paint(Painter& painter) {
  const auto image = Object().Get<Image>();
  if (!IsPlaying() || width <= 0 || !image || !image->sprite) return;
  const Rect rect = Object().LocalRect();
  const float scale = rect.Width() / image->sprite->Size().x * painter.PixelsPerUnit();
  // Ends at `1 + width`, when the rear edge has left the square too.
  const float front = std::lerp(-1.0f, 1 + width, Progress());
  painter.Fan(rect, image->sprite->Rasterise(scale, Sprite::Tone::White),
              color.WithAlpha(color.a * image->color.a),
              Band(std::clamp(front - width, -1.0f, 1.0f), std::min(front, 1.0f)));
}
