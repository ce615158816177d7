#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// A solid shape. All colliders on and below a rigid body make up that body; one without stands fixed
/// wherever its object is put. Its measures and body are read when it is enabled; it follows any later
/// change of its object's scale or of a parent's.
class Collider : public Component {
 public:
  Vec3 center;

 protected:
  Collider() = default;

  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
};
