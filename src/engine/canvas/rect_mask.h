#pragma once

#include "engine/canvas/canvas_state.h"

/// What lies outside this object's rectangle is neither drawn nor pressed, for the object and all below it.
class RectMask : public CanvasModifier {
 public:
  void HandDown(CanvasState& state) const override;
};
