#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace OrvixBehaviour {

/// Moves its object straight toward an object or a point in the world.
class BhvMoveTo : public Component {
 public:
  /// While it exists, `targetPos` follows it.
  Ref<SceneObject> targetObject;
  Vec3 targetPos;
  bool activeAtStart = false;
  float speed = 1;
  float speedMax = 1;
  float acceleration = 0;
  bool isRotateToTarget = true;
  /// Nearer than this it has arrived.
  float closeLimitRange = 0.1f;
  /// Goes on after arriving, and reports that in every frame.
  bool followForever = false;
  Event<> onFinishEvents;

  void setSpeed(float present, float most, float accel);
  void MoveToObject(Ref<SceneObject> target);
  void MoveTo(Vec3 position);
  void Stop() { _isRunning = false; }
  void UpdateTarget();
  void OnComplete() { onFinishEvents.Raise(); }

 protected:
  void OnStart() override { _isRunning |= activeAtStart; }
  void OnUpdate() override;

 private:
  bool _isRunning = false;
};

}  // namespace OrvixBehaviour
