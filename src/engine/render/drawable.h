#pragma once

#include "engine/scene/component.h"

class WorldList;

/// A component that a camera sees while it is active and enabled.
class Drawable : public Component {
 public:
  virtual void AddTo(WorldList& list) const = 0;
};
