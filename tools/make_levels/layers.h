#pragma once

#include "drawing.h"

/// Gives every bar a layer on which it touches no other: in front of the bars of earlier lines, and the same
/// for all copies of a stroke wherever that can be. Throws when the layers do not suffice.
void AssignLayers(Drawing& drawing);
