#pragma once

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "ui/index/ui_frame_index.h"

/// Flips its object's `UIFrameIndex` between the first two frames.
class DoFrameAni : public Component {
 public:
  /// Seconds between flips.
  float timerUnit = 0.2f;

 protected:
  void OnStart() override { frameIndex = Object().Get<OrvixUI::UIFrameIndex>(); }

  void OnUpdate() override {
    timer += Clock::Delta();
    if (timer < timerUnit) return;
    timer = 0;
    if (frameIndex) frameIndex->SetIndex(++index % 2);
  }

 private:
  Ref<OrvixUI::UIFrameIndex> frameIndex;
  float timer = 0;
  int index = 0;
};
