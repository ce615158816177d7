#pragma once

#include <utility>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// Notices a shake of the device: its acceleration along x rises by more than `distance` within a frame.
class InputPhoneVibrate : public Component {
 public:
  /// The acceleration along x in the frame before and in this one, and its change between them.
  float old_x = 0;
  float new_x = 0;
  float currentDistance = 0;
  float distance = 1;
  Event<> OnPhoneVibrate;

 protected:
  void OnUpdate() override {
    new_x = Input::Acceleration().x;
    currentDistance = new_x - std::exchange(old_x, new_x);
    if (currentDistance > distance) OnPhoneVibrate.Raise();
  }
};
