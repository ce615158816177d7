#include "engine/physics/collider.h"

#include "engine/physics/world.h"

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }
