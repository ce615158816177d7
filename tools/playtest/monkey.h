#pragma once

#include "engine/core/random.h"

namespace playtest {

class Driver;

/// A player with no plan: it taps screws, presses any control it can reach, types and taps anywhere.
class Monkey {
 public:
  explicit Monkey(Driver& game) : game(game) {}

  /// One action, and a pause of random length.
  void Act();

 private:
  void TapScrew();
  void PressControl();
  void TypeText();
  void Pause();

  Driver& game;
  RandomStream chance;
};

}  // namespace playtest
