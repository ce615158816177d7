#pragma once

#include "track.h"

/// Sixteen calm bars in C major that lead back into their first.
Track MakeMusic();
