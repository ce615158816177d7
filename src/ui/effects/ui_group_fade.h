#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/scene/event.h"

namespace OrvixUI {

/// Fades its object in, holds it and fades it out. A phase of 0 seconds is left out.
class UIGroupFade : public Component {
 public:
  float fadeIn = 0;
  float fadeWait = 2;
  float fadeOut = 0.5f;
  bool isFading = false;
  bool autoStart = false;
  Event<> onFadeOut;

  /// From the beginning, with new spans.
  void StartFade(float inSeconds, float waitSeconds, float outSeconds, bool start = true);

  /// From where it stands.
  void StartFade() { isFading = true; }

  /// From the start of the hold.
  void Restart();

  /// From the end of the hold.
  void FadeOut();

 protected:
  void OnWake() override { StartFade(fadeIn, fadeWait, fadeOut, autoStart); }
  void OnUpdate() override;

 private:
  void SetAlpha(float alpha);

  Ref<CanvasGroup> canvasGroup;
  float _fadeIn = 0;
  float _fadeWait = 0;
  float _fadeOut = 0;
};

}  // namespace OrvixUI
