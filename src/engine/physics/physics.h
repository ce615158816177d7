#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

class Collider;
class SceneObject;

/// Bit n stands for the objects whose `layer` is n.
using LayerMask = std::uint32_t;

inline constexpr LayerMask allLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

/// For a component on the object of a rigid body or of a collider that has none.
class CollisionListener {
 public:
  /// `other` is the object of the body that this one has begun to touch.
  virtual void OnCollisionEnter(SceneObject& other) = 0;

 protected:
  ~CollisionListener() = default;
};

struct CastHit {
  Ref<Collider> collider;
  float distance = 0;
  Vec3 point;
};

/// Casts see colliders where this frame's physics step left them. Main thread only.
namespace Physics {

inline constexpr float unlimited = std::numeric_limits<float>::infinity();

/// Every collider that a sphere meets on its way along the ray, nearest first.
std::vector<CastHit> CastSphere(const Ray& ray, float radius, LayerMask layers = allLayers,
                                float maxDistance = unlimited);

std::vector<CastHit> CastRay(const Ray& ray, LayerMask layers = allLayers, float maxDistance = unlimited);

/// For the frame loop: takes as many fixed steps as fit, and carries the rest over.
void Advance(float seconds);

}  // namespace Physics
