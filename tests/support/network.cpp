#include "support/network.h"

#include "engine/web/web.h"
#include "support/frames.h"

bool RunOnlineUntil(const std::function<bool()>& condition) {
  return RunUntil(
      [&] {
        if (condition()) return true;
        Web::WaitForActivity(1.0 / 60);
        return false;
      },
      20);
}
