#pragma once

#include "playtest/reports/tours.h"

namespace playtest {

/// Leaves the game for a scene that shows each visible widget at work, also those that no window uses.
void WalkWidgetSheet(Driver& game, const Shoot& shoot);

}  // namespace playtest
