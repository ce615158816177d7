#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace OrvixBehaviour {

/// Shakes its object about its local position.
class BhvShake : public Component {
 public:
  /// The offsets add up, and the object stays where they leave it.
  bool moveingMode = false;
  /// Loses `damping` of its strength in each 1/60 s, and ends when none is left.
  bool decayMode = false;
  float damping = 0.01f;
  float shakeTime = 0.5f;
  Vec3 intensity{0.05f};

  bool IsShaking() const { return isShaking; }

  /// A `time` of 0 stands for `shakeTime`.
  void Shake(float time = 0, float intensityScale = 1);
  void OnEventShake() { Shake(0.5f, 1); }

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  /// False when no strength is left.
  bool Decay();

  Vec3 _intensity{0.05f};
  Vec3 _originPos;
  bool isShaking = false;
  float _timer = 0.5f;
};

}  // namespace OrvixBehaviour
