#pragma once

#include "engine/scene/scene_object.h"

class Button;
class Canvas;

/// The top bar's own part: the resident reward box, the "more" button, and the saving of the reward record.
class UIRpTop : public Component {
 public:
  /// The parent of coin bursts and toasts.
  Ref<SceneObject> trsEffectRoot;
  Ref<Canvas> canvasGame;
  Ref<SceneObject> box;

  void RefreshProp_Box(bool isShow) { box->SetActive(isShow); }
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char boxBtn[] = "boxBtn";
    static constexpr char moreBtn[] = "moreBtn";
  };

  void OnBtnClick(Button& button);

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
  bool OnMessage(const Message& message) override;
};
