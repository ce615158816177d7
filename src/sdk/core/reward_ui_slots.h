#pragma once

#include <functional>
#include <string>

/// What this layer needs of the reward screens above it, which fill these in. Each may be empty.
struct RewardUiSlots {
  /// The pointer's position as "x,y", for a play request.
  static inline std::function<std::string()> tapPosition;

  static inline std::function<void()> openWithdrawalPage;
  static inline std::function<void()> closeWithdrawalPage;
};
