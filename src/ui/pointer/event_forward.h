#pragma once

#include "engine/canvas/events/event_system.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// Passes a click on its own area on to another object, such as a control under a tutorial's mask.
class EventForward : public Component, public ClickHandler {
 public:
  Ref<SceneObject> target;

  /// Both follow a click that the target took, the action first.
  Event<> OnAreaClick;
  Callback<> SuccessAction;

  void OnPointerClick(const PointerEvent& event) override {
    if (!target || !EventSystem::Click(*target, event)) return;
    _DoSuccess();
    OnAreaClick.Raise();
  }

 private:
  void _DoSuccess() const { SuccessAction(); }
};
