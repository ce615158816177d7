#pragma once

#include "engine/physics/collider.h"

/// A rectangle in its object's XY plane. It reaches far along z, so that depth has no say in what it stops.
class FlatBoxCollider : public BoxCollider {
 public:
  FlatBoxCollider() { size.z = depth; }

  /// Takes effect at once, also while the collider is enabled.
  void SetBox(Vec2 offset, Vec2 extent) {
    const bool wasEnabled = IsEnabled();
    SetEnabled(false);
    center = Vec3(offset, 0);
    size = Vec3(extent, depth);
    SetEnabled(wasEnabled);
  }

 private:
  static constexpr float depth = 100;
};
