#pragma once

#include "drawing.h"

/// Gives level `number`, which has its holes, an order of boxes that makes it about as hard as its place in
/// the game and its drawing's pace call for.
void OrderBoxes(LevelData& level, int number, const Drawing& drawing);
