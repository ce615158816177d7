#pragma once

#include "engine/core/random.h"
#include "playtest/watchdog.h"

namespace playtest {

class Driver;

/// A player with no plan: it taps screws, presses any control it can reach, types and taps anywhere.
class Monkey {
 public:
  explicit Monkey(Driver& game) : game(game) {}

  /// One action, and a pause of random length. Throws when the `Watchdog` finds a fault.
  void Act();

 private:
  void TapScrew();
  void PressControl();
  void TypeText();
  void Pause();

  Driver& game;
  RandomStream chance;
  Watchdog watchdog;
};

}  // namespace playtest
