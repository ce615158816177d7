#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace OrvixBehaviour {

/// Trails a target at an offset that turns with the target's yaw.
class BhvCameraFollow : public Component {
 public:
  bool followAtStart = true;
  Vec3 pinOffset;
  /// The pitch and the roll to ease to; the yaw is the target's.
  Vec3 defaultRotation;
  Ref<SceneObject> followTarget;
  /// Looks straight at the target instead.
  bool isLookAt = false;
  float followLerpSpeed = 2;
  float followLerpSpeedPlus = 1;
  bool isFollow = false;

  void Follow(Ref<SceneObject> target, Vec3 offset);
  void UnFollow();

  /// Jumps to its place behind the target.
  void ForceSetPostion();

  /// Each lasts for `time` seconds.
  void SetLookAtDelay(float time);
  void SetRotateSpeedUp(float time);

 protected:
  void OnStart() override { isFollow |= followAtStart && followTarget; }
  void OnLateUpdate() override;
  bool OnMessage(const Message& message) override;

 private:
  Vec3 Goal() const;
  void SetLookAtDefault() { isLookAt = false; }
  void SetRotateLerpDefault() { followLerpSpeedPlus = 1; }
};

}  // namespace OrvixBehaviour
