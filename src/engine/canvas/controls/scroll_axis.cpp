#include "engine/canvas/controls/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace {

/// The share of the finger's movement that content follows just beyond its end.
constexpr float give = 0.5f;
/// Both per second.
constexpr float friction = 2.5f;
constexpr float stiffness = 18;
constexpr float restingSpeed = 8;
constexpr float restingDistance = 0.2f;

}  // namespace

float ScrollAxis::Resist(float wanted) const {
  const float inside = std::clamp(wanted, 0.0f, range);
  if (!elastic || view <= 0) return inside;
  const float pull = (wanted - inside) * give;
  return inside + pull / (1 + std::abs(pull) / view);
}

float ScrollAxis::Coast(float offset, float& velocity, float seconds) const {
  const float inside = std::clamp(offset, 0.0f, range);
  const float beyond = offset - inside;
  const bool isSlow = !inertia || std::abs(velocity) < restingSpeed;
  if ((beyond != 0 && !elastic) || (isSlow && std::abs(beyond) < restingDistance)) {
    velocity = 0;
    return inside;
  }
  if (beyond == 0) {
    velocity *= std::exp(-friction * seconds);
    const float next = offset + velocity * seconds;
    return elastic ? next : std::clamp(next, 0.0f, range);
  }
  // A critically damped spring, solved exactly so that long frames cannot make it swing.
  const float decay = std::exp(-stiffness * seconds);
  const float drift = (velocity + stiffness * beyond) * seconds;
  velocity = (velocity - stiffness * drift) * decay;
  return inside + (beyond + drift) * decay;
}
