#pragma once

#include "engine/canvas/controls/control.h"

/// On the parent of toggles of which only one may be on.
class ToggleGroup : public Component {
 public:
  /// Whether a click may switch off the one that is on. A script always may.
  bool allowSwitchOff = false;
};

/// Switches on and off with each click. It belongs to the nearest `ToggleGroup` above it, if there is one.
class Toggle : public Control, public ClickHandler {
 public:
  /// Active exactly while the toggle is on.
  Ref<SceneObject> mark;
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn; }

  /// A change is reported after the rest of the group has been switched off.
  void SetOn(bool value);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override;

 private:
  bool isOn = false;
};
