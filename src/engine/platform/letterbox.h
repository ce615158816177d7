#pragma once

#include "engine/core/math.h"

/// Where the game lies in a window: the largest centred area that is between 9:16 and 9:21.
struct Letterbox {
  /// In pixels.
  glm::ivec2 windowSize;
  /// In pixels from the window's bottom left.
  glm::ivec2 corner;
  glm::ivec2 size;

  static Letterbox Fit(glm::ivec2 windowSize);

  /// Game pixels from the bottom left, for a point given as shares of the window from its top left.
  Vec2 ToGame(Vec2 share) const;
};
