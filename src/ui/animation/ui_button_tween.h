#pragma once

#include "engine/async/task.h"
#include "engine/canvas/controls/button.h"
#include "ui/animation/preset_tween.h"

/// Plays with each click of its object's button, which takes no further click for `blockTime` seconds.
class UIButtonTween : public PresetTween {
 public:
  float blockTime = 0.3f;

  Task<> RunButton();

 protected:
  void OnStart() override;

 private:
  Ref<Button> button;
};
