#pragma once

#include "drawing.h"

/// The drawing's colours in turn, which is the kindest order, and then stirred as often as it asks. No colour
/// follows itself. `seed` picks the colours and the swaps.
std::vector<TypeColor> OrderBoxes(const Drawing& drawing, int boxes, int seed);
