#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics.h"

class HingeJoint;

/// Keeps the physics library's world in line with the scene. For the engine's own use.
///
/// Components only note their changes here; bodies and joints are rebuilt before the next step or cast,
/// when every field and pose that a script sets in between is final.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  PhysicsWorld();
  ~PhysicsWorld();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Reshape(SceneObject& host);
  void Join(HingeJoint& hinge);
  void Release(HingeJoint& hinge);

  void Advance(float seconds);
  std::vector<CastHit> Cast(const Ray& ray, float radius, LayerMask layers, float maxDistance);

 private:
  struct State;
  std::unique_ptr<State> state;
};
