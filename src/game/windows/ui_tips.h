#pragma once

#include "engine/scene/scene_object.h"

class CanvasGroup;
class Text;

/// Shows each text of the "ShowTips" event for a moment, rising and fading.
class UITips : public Component {
 public:
  /// Marks where tips appear; `pos` is its place on the screen.
  Ref<Text> tex;
  Vec3 pos;

  /// The template of a tip, with the text on its first child.
  Ref<CanvasGroup> item;

  void ToShowTips(const std::string& str);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
