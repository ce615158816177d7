#include "engine/loop/outside.h"

#include <chrono>
#include <thread>

#include "engine/bridge/java.h"
#include "engine/web/web.h"

namespace {

using Time = std::chrono::steady_clock;

/// An answer that comes this soon takes one frame however busy the machine is, which keeps runs repeatable.
constexpr double promptSeconds = 0.5;

bool isOutsideSlow = false;

}  // namespace

void HoldForTheOutside(double frameSeconds) {
  const double seconds = isOutsideSlow ? frameSeconds : promptSeconds;
  const auto end = Time::now() + std::chrono::duration<double>(seconds);
  if (Web::IsBusy()) Web::WaitForActivity(seconds);
  while (Java::CallsUnderWay() > 0 && Time::now() < end) std::this_thread::sleep_for(100us);
  isOutsideSlow = Time::now() >= end;
}
