#pragma once

#include "engine/physics/rigid_body.h"

/// Pins another body to the rigid body of this object, at the object's origin and about its z axis. The
/// two are joined as they stand at the first physics step after `Connect`.
class HingeJoint : public Component {
 public:
  Ref<RigidBody> ConnectedBody() const { return connectedBody; }

  /// An empty `body` lets go.
  void Connect(Ref<RigidBody> body);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<RigidBody> connectedBody;
};
