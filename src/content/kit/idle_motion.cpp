/*
 * Turns and scales an object from the clock's reading alone, so errors don't add up and pieces
 * with equal settings move in step.
 */
#include "content/kit/idle_motion.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace kit {

void IdleMotion::OnUpdate() {
  const double now = Clock::Now();
  if (degreesPerSecond != 0) Object().SetLocalEuler({0, 0, std::fmod(now * degreesPerSecond, 360)});
  if (breath != 0) {
    Object().SetLocalScale(1 + breath * static_cast<float>(std::sin(2 * pi * now / secondsPerBreath)));
  }
}

}  // namespace kit
