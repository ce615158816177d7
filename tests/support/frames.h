#pragma once

#include <functional>

#include "engine/core/math.h"

/// Steps the engine on a simulated clock of 60 frames a second.
void RunFrames(int count = 1);
void RunFor(double seconds);

/// False when the condition still fails after `seconds`.
bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

/// Presses and releases the mouse at a screen point, in two frames.
void TapAt(Vec2 point);
