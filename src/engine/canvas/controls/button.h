#pragma once

#include "engine/canvas/controls/control.h"

/// Takes the clicks on the raycast targets of its object and of those below it.
class Button : public Control, public ClickHandler {
 public:
  Button() { pressedScale = 0.95f; }

  Event<> onClick;

  void OnPointerClick(const PointerEvent&) override {
    if (IsUsable()) onClick.Raise();
  }
};
