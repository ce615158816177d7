/*
 * Caps each side by what the other allows, and maps window points by flipping y and taking off the
 * corner.
 */
#include "engine/platform/letterbox.h"

namespace {

constexpr float widestShape = 9.0f / 16;
constexpr float tallestShape = 9.0f / 21;

int Whole(float pixels) { return static_cast<int>(std::lround(pixels)); }

}  // namespace

Letterbox Letterbox::Fit(glm::ivec2 windowSize) {
  windowSize = glm::max(windowSize, 1);
  const Vec2 room = windowSize;
  // A 1000 by 1000 window gives 563 by 1000, with its corner at (218, 0).
  const glm::ivec2 size = glm::min(windowSize, {Whole(room.y * widestShape), Whole(room.x / tallestShape)});
  return {windowSize, (windowSize - size) / 2, size};
}

Vec2 Letterbox::ToGame(Vec2 share) const {
  return Vec2(share.x, 1 - share.y) * Vec2(windowSize) - Vec2(corner);
}
