#pragma once

#include "engine/canvas/canvas_state.h"

/// Fades, locks or lets presses through its object and everything below. Nested groups multiply.
class CanvasGroup : public CanvasModifier {
 public:
  float alpha = 1;
  /// When false, the controls below ignore the player.
  bool interactable = true;
  /// When false, presses pass through. Alpha has no say in this.
  bool blocksRaycasts = true;

  void HandDown(CanvasState& state) const override {
    state.alpha *= Clamp01(alpha);
    state.takesPresses = state.takesPresses && blocksRaycasts;
  }
};
