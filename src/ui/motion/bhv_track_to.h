#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace OrvixBehaviour {

/// Flies the way its object faces, and steers toward a target the harder the nearer it is.
class BhvTrackTo : public Component {
 public:
  /// When it is hidden or gone, the tracking is cancelled after one more step.
  Ref<SceneObject> target;
  float speed = 30;
  float maxSpeed = 30;
  float accel = 1;
  /// In each frame it turns by `radian` / distance of its angle to the target.
  float radian = 1;
  Callback<> onHitTarget;
  Callback<> onCancelTarget;
  /// Flies along its up direction.
  bool mode2d = false;
  Vec3 targetPosition;

  bool IsTracking() const { return isTracking; }

  void Track(Ref<SceneObject> obj);
  void Track(Ref<SceneObject> obj, float startSpeed, float turnRate);

  /// Until it gets there.
  void Track(Vec3 position);

  void Stop();
  void CancelTrack(bool invoke);

 protected:
  void OnUpdate() override;

 private:
  void Step();

  bool isTracking = false;
  bool tracksPoint = false;
};

}  // namespace OrvixBehaviour
