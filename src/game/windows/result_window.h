#pragma once

#include "engine/scene/scene_object.h"

class CanvasGroup;
class UIPopAnimate;

/// What the win and the lose window share: a title that springs into place, and parts that follow it.
class ResultWindow : public Component {
 public:
  Ref<UIPopAnimate> pop;
  Ref<CanvasGroup> titleRoot;
  /// Where the title comes to rest.
  Vec3 titlePos;

 protected:
  /// Invisible, and its buttons take no presses.
  static void Conceal(CanvasGroup& part);
  static void Reveal(CanvasGroup& part, float duration);

  void BringTitleIn(float moveTime);

  /// Also closes the settings, which may have been open when the level ended.
  void PopOut();
};
