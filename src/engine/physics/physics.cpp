#include "engine/physics/physics.h"

#include "engine/physics/world.h"

namespace Physics {

std::vector<CastHit> CastSphere(const Ray& ray, float radius, LayerMask layers, float maxDistance) {
  return PhysicsWorld::Get().Cast(ray, radius, layers, maxDistance);
}

std::vector<CastHit> CastRay(const Ray& ray, LayerMask layers, float maxDistance) {
  return CastSphere(ray, 0, layers, maxDistance);
}

void Advance(float seconds) { PhysicsWorld::Get().Advance(seconds); }

}  // namespace Physics
