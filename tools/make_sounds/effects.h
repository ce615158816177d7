#pragma once

#include <map>

#include "track.h"

/// Every sound effect by its clip name. Tunes are in C major, as the music is.
std::map<std::string, Track> MakeEffects();
