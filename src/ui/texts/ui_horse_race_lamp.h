#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace OrvixUI {

/// A ticker: its children slide up through one slot, in turn.
class UIHorseRaceLamp : public Component {
 public:
  /// Counts the steps.
  int index = 0;
  float height = 60;
  /// Seconds of a slide, and between two steps.
  float transitionTime = 1;
  float displayTime = 1;

 protected:
  void OnEnable() override { Tick(); }
  void OnStart() override;
  void OnDisable() override { StopRoutines(); }

 private:
  Routine Tick();
  void Step();
};

}  // namespace OrvixUI
