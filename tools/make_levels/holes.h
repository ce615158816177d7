#pragma once

#include "drawing.h"

/// Drills bars that have their layers: as evenly as may be, with few screws half hidden, and in all the
/// multiple of three that comes nearest to the drawing's wish. Throws when there is none.
void DrillHoles(Drawing& drawing);
