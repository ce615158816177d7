#pragma once

#include "engine/scene/component.h"

class CanvasGroup;

/// Covers a change of scene with a fade. It lives on across scene loads.
class SceneController : public Component {
 public:
  static inline Ref<SceneController> Instance;

  /// Covers the screen.
  Ref<CanvasGroup> transition;

  /// Fades the cover in, then loads "GamePlay".
  void TransitionLoad();

  /// Fades the cover away.
  void RTransitionLoad();

 protected:
  void OnWake() override;
  void OnStart() override { RTransitionLoad(); }
};
