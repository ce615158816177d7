#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "playtest/watchdog.h"

namespace playtest {

class Driver;

/// A player with no plan: it taps screws, presses any control it can reach, types and taps anywhere.
class Monkey {
 public:
  enum class Pace {
    /// Pauses of up to a second and a half.
    Plain,
    /// Two taps in one frame, and pauses of a few frames.
    Hasty,
  };

  explicit Monkey(Driver& game, Pace pace = Pace::Plain);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  /// One action, and a pause of random length. Throws when the `Watchdog` finds a fault.
  void Act();

  const Watchdog::Tally& Tallied() const { return watchdog.Tallied(); }

 private:
  void TapScrew();
  void PressControl();
  void TypeText();
  void Pause();

  /// In the hasty pace, with a second tap in the same frame.
  void Tap(Vec2 point);
  std::optional<Vec2> AnyFreeScrew();
  std::optional<Vec2> AnyControl();

  Driver& game;
  Pace pace;
  RandomStream chance;
  Watchdog watchdog;
};

}  // namespace playtest
