#pragma once

#include "engine/core/math.h"

/// Thin lines in the world that show a developer what is otherwise unseen. Main thread only.
namespace DebugLines {

/// Shown for `seconds` of game time, and at least in this frame.
void Draw(Vec3 from, Vec3 to, Color color = {}, float seconds = 0);

}  // namespace DebugLines
