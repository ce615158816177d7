#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"

namespace playtest {

/// Looks for states that no play may lead to, and for losses that the rules should not have given.
class Watchdog {
 public:
  /// How the levels that it saw decided ended.
  struct Tally {
    int won = 0;
    int lost = 0;
    /// Lost, and then a storage hole came free while the lose window was up.
    int unfair = 0;
  };

  /// A level decided before it came is not counted.
  Watchdog();

  /// For every frame. After a loss it watches the storage row until the lose window has been up for a while.
  void Look();

  /// While it watches a loss, the player should keep still.
  bool IsWatching() const { return watch.has_value(); }

  /// Throws `std::runtime_error` when a screw is not in exactly one place, when there is more than one level,
  /// when a loss was unfair, when a full storage row has gone without a loss, or when the player has had no
  /// way forward at every look for a long time.
  void Check();

  const Tally& Tallied() const { return tally; }

 private:
  struct Watch {
    double since = 0;
    std::optional<double> windowSince;
    bool holeCameFree = false;
  };

  void Follow(Watch& loss);
  void LookAtTheRow();

  Tally tally;
  std::optional<int> decidedChange;
  std::optional<Watch> watch;
  std::optional<std::string> fault;
  std::optional<double> fullSince;
  double lastUnlocked = Clock::Now();
  double lastControl = Clock::Now();
};

}  // namespace playtest
