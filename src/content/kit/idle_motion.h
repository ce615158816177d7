#pragma once

#include "engine/scene/component.h"

namespace kit {

/// Keeps a decoration alive: it turns, breathes, or both. What it moves, nothing else should.
class IdleMotion : public Component {
 public:
  float degreesPerSecond = 0;

  /// By how much the scale swings around 1.
  float breath = 0;
  float secondsPerBreath = 1.4f;

 protected:
  void OnUpdate() override;
};

}  // namespace kit
