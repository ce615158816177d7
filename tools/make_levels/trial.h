#pragma once

#include "content/levels/level_data.h"

/// Of a hundred deals, how many a careful player wins in a rough model of the game: nothing swings, and a
/// bar hides what lies under it until its last screw is out. The same level always gives the same number.
int WinsInAHundred(const LevelData& level);
