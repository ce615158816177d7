#pragma once

#include "content/levels/level_data.h"

/// Of a hundred deals, how many a careful player wins in a rough model of the game: bars do not collide, and
/// one that swings is at rest at once. The same level always gives the same number.
int WinsInAHundred(const LevelData& level);
