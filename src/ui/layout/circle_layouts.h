#pragma once

#include "engine/scene/component.h"
#include "ui/layout/circle_spacing.h"

namespace OrvixBehaviour {

/// Keeps all its children on a circle about the world's axes. With `lookAtToPivot` they face outward.
class BhvCircleLayout : public Component, public CircleSpacing {
 public:
  /// Lying, from straight ahead; or standing, from straight up.
  enum class CircleAxis { Horizontal, Vertical };

  CircleAxis circleAxis = CircleAxis::Horizontal;

  void Execute();

 protected:
  void OnUpdate() override { Execute(); }
};

/// Keeps all its children evenly on a circle in its own XZ plane, from the x axis on.
class BhvCircle2D : public Component {
 public:
  float radius = 5;
  float offsetAngle = 0;
  /// They face outward.
  bool lookAtToPivot = false;

 protected:
  void OnUpdate() override;
};

}  // namespace OrvixBehaviour
