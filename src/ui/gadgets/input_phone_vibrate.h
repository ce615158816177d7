#pragma once

#include <utility>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// Notices a shake of the device: its acceleration along x rises by more than `distance` within a frame.
class InputPhoneVibrate : public Component {
 public:
  float distance = 1;
  Event<> OnPhoneVibrate;

 protected:
  void OnUpdate() override {
    const float new_x = Input::Acceleration().x;
    const float currentDistance = new_x - std::exchange(old_x, new_x);
    if (currentDistance > distance) OnPhoneVibrate.Raise();
  }

 private:
  float old_x = 0;
};
