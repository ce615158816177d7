#include "engine/physics/hinge_joint.h"

#include "engine/physics/world.h"

void HingeJoint::Connect(Ref<RigidBody> body) {
  connectedBody = body;
  if (IsActiveAndEnabled()) PhysicsWorld::Get().Join(*this);
}

void HingeJoint::OnEnable() { PhysicsWorld::Get().Join(*this); }

void HingeJoint::OnDisable() { PhysicsWorld::Get().Release(*this); }
