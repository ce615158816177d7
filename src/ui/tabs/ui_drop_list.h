#pragma once

#include "engine/canvas/controls/button.h"
#include "engine/scene/transient.h"

namespace OrvixUI {

/// A panel that a button folds open and shut. It is built at its open size and wakes folded.
class UIDropList : public Component {
 public:
  using DisplayChangeEvent = Event<bool>;

  /// Not read.
  Ref<SceneObject> contentLayout;
  Ref<SceneObject> contentArea;
  Ref<Button> m_Button;
  /// As a fold begins, with whether the panel was open.
  DisplayChangeEvent onChangeDisplay;
  /// The folded height.
  float minSize = 128;

  bool IsShow() const { return isShow; }

  /// Does nothing during a fold.
  void OnClick();

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void SetHeight(float height);

  Vec2 _dropListSize;
  bool isShow = false;
  Transient<bool> isMoving;
};

}  // namespace OrvixUI
