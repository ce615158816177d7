#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace OrvixBehaviour {

/// Keeps its object's local angles, read from -180 to 180, within ranges.
class BhvAngleClamp : public Component {
 public:
  enum class ClampAxis { Y, X, Z };

  struct ClampData {
    /// Not read.
    bool enable = true;
    ClampAxis axis = ClampAxis::Y;
    /// Wins where the two cross.
    float clampStart = 0;
    float clampEnd = 0;
  };

  std::vector<ClampData> clampData;

  static float WrapAngle(float value) { return value <= 180 ? value : value - 360; }

 protected:
  void OnLateUpdate() override;
};

}  // namespace OrvixBehaviour
