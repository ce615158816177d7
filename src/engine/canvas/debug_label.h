#pragma once

#include <string>

#include "engine/core/math.h"

/// Text in front of everything, for a developer's figures. Main thread only.
namespace DebugLabel {

/// Shown for this frame only; call it from an update. `box` is in canvas units from the screen's top left,
/// with y running down.
void Draw(const Rect& box, std::string text, int fontSize, Color color);

}  // namespace DebugLabel
