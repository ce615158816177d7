#pragma once

#include "engine/core/math.h"

/// Where content sits in a rectangle that is larger than it. Row by row, so that `value / 3` is the row and
/// `value % 3` the column.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that lies to the left of the content and above it.
inline Vec2 LeadingShare(Anchor anchor) {
  return Vec2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) / 2.0f;
}
