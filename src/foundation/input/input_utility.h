#pragma once

#include "engine/core/math.h"

class Canvas;

/// Whether the pointer is over something on a canvas that takes presses. Main thread only.
namespace OrvixUtils::InputUtility {

/// Makes `CheckMouseOnUI` and the test of one canvas answer yes.
inline bool IsAlwaysOnUI = false;

bool CheckMouseOnUI();

/// The mouse, or any finger.
bool IsPointerOverUI();
bool IsPointerOverUI(const Canvas& canvas, Vec2 screenPosition);

}  // namespace OrvixUtils::InputUtility
