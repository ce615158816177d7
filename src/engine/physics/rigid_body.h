#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

/// Lets physics move the object. Moving the object or any of its parents by script carries the body along
/// and gives it no speed. The fields are read when the body or one of its colliders is enabled.
class RigidBody : public Component {
 public:
  /// Moved by scripts alone.
  bool isKinematic = false;

  /// Moves only in x and y and turns only about z.
  bool staysInPlane = false;

  float mass = 1;
  float gravityScale = 1;
  float friction = 0.5f;
  float bounciness = 0;

  /// The share of its speed and of its spin that the body loses in a second.
  float linearDamping = 0;
  float angularDamping = 0.05f;

  LayerMask collidesWith = allLayers;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
