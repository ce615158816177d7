/*
 * Alternates frames with short holds for outside work; the limit of 20 seconds comes to 1200
 * frames, however long the holds take.
 */
#include "support/network.h"

#include "engine/loop/outside.h"
#include "support/frames.h"

bool RunOnlineUntil(const std::function<bool()>& condition) {
  return RunUntil(
      [&] {
        if (condition()) return true;
        HoldForTheOutside(1.0 / 60);
        return false;
      },
      20);
}
