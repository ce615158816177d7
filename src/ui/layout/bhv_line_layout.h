#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace OrvixBehaviour {

/// Shows its first children on a line through the world.
class BhvLineLayout : public Component {
 public:
  float gridSize = 1;
  Vec3 direction{1, 0, 0};
  /// The share of the line that lies before the object.
  float pivot = 0.5f;

  int count() const { return _count; }
  void SetCount(int count);
  void UpdateLayout();

 private:
  int _count = 0;
};

}  // namespace OrvixBehaviour
