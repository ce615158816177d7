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

/// Time for a window to pop in or out.
inline constexpr double popTime = 0.6;

/// Waits for the control, presses it, and lets time pass.
void PressAndWait(Driver& game, const std::string& name, double seconds = popTime);

void WalkRewards(Driver& game, const Shoot& shoot);
void WalkDebugPanel(Driver& game, const Shoot& shoot);
void WalkWithdrawal(Driver& game, const Shoot& shoot);
void WalkRefusedWithdrawal(Driver& game, const Shoot& shoot);

/// Together they reach every screen.
std::vector<Tour> AllTours();

}  // namespace playtest
