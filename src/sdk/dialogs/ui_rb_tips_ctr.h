#pragma once

#include <string>

#include "engine/scene/component.h"

/// Makes the reward layer's toasts. It lives in the play scene.
class UIRBTipsCtr : public Component {
 public:
  static inline Ref<UIRBTipsCtr> I;

  /// The parent of the toasts.
  Ref<SceneObject> trsRoot;
  /// Carries a `UIRBMsgTip`.
  Ref<SceneObject> goMsgTip;

  void ShowMsg(const std::string& msg);

  /// Shows the text of a key of the word table; nothing outside the play scene.
  static void ShowLocalised(const std::string& key);

 protected:
  void OnWake() override { I = this; }
};
