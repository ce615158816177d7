#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// What an object on a canvas inherits from those above it.
struct CanvasState {
  Mat4 toScreen{1};
  /// In screen pixels.
  Rect clip;
  float alpha = 1;
  int sortingOrder = 0;
  bool takesPresses = true;

  /// A control's answer to a press changes the picture only, so that the area to hit stays where it is.
  bool isForPainting = false;
  Color tint;
  /// `nextTint` takes effect when the walk reaches this object.
  const SceneObject* tintedObject = nullptr;
  Color nextTint;
};

/// A component that changes the state for its object and all below it, while it is enabled.
class CanvasModifier : public Component {
 public:
  virtual void HandDown(CanvasState& state) const = 0;
};
