#include "engine/physics/rigid_body.h"

#include "engine/physics/world.h"

void RigidBody::OnEnable() { PhysicsWorld::Get().Reshape(Object()); }

void RigidBody::OnDisable() { PhysicsWorld::Get().Reshape(Object()); }
