#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace playtest {

/// Takes the gallery's picture of that name.
using Shoot = std::function<void(const std::string& name)>;

/// One run of the game that passes by some of its screens.
struct Tour {
  /// Changes how the run begins; the language is already chosen.
  void (*prepare)(Setup& setup);
  void (*walk)(Driver& game, const Shoot& shoot);
};

/// Together they reach every screen.
std::vector<Tour> AllTours();

}  // namespace playtest
