#pragma once

#include "engine/async/task.h"
#include "engine/particles/canvas_particles.h"
#include "engine/scene/transient.h"
#include "ui/index/ui_frame_index.h"

/// The popup of a combo: one of several pictures, with a shine and sparks. It hides until it is called.
class UICombo : public Component {
 public:
  Ref<OrvixUI::UIFrameIndex> uIFrameIndex;
  Ref<CanvasParticles> psLight;

  void Combo();

 protected:
  void OnWake() override;

 private:
  Task<> PalyAmn();

  Transient<bool> wasCalled;
};

/// Counts deeds that follow each other within a second, and shows the popup from the second on.
class ComboCtrl : public Component {
 public:
  static constexpr float windowSeconds = 1;
  static inline Ref<ComboCtrl> I;

  float checkTime = windowSeconds;
  int comboCounter = 0;
  Ref<UICombo> uiCombo;

  void Synthesis();

 protected:
  void OnWake() override { I = this; }
  void OnUpdate() override;
};
