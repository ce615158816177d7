#pragma once

#include "engine/scene/scene_object.h"
#include "ui/waves/sine_base.h"

namespace OrvixBehaviour {

/// Rocks its object about one axis of the parent; the magnitude is in degrees.
class BhvSineRotate : public SineBase {
 public:
  enum class Axis { X, Y, Z };

  Axis rotateAxis = Axis::Z;

  /// Rocks about the present rotation from now on.
  void ResetState() { _saveRotation = Object().LocalRotation(); }

 protected:
  void AfterInit() override { ResetState(); }

  void UpdateFromPhase(float output) override {
    Vec3 angles;
    angles[static_cast<int>(rotateAxis)] = output;
    Object().SetLocalRotation(FromEuler(angles) * _saveRotation);
  }

 private:
  Quat _saveRotation{1, 0, 0, 0};
};

}  // namespace OrvixBehaviour
