#pragma once

#include "engine/core/clock.h"

namespace playtest {

/// Looks for states that no play may lead to.
class Watchdog {
 public:
  /// Throws `std::runtime_error` when a screw is not in exactly one place, when there is more than one level,
  /// or when the player has had no way forward at every look for a long time.
  void Check();

 private:
  double lastUnlocked = Clock::Now();
  double lastControl = Clock::Now();
};

}  // namespace playtest
