#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Image;
class Text;

/// What shows where an ad would play. It lies above all else and takes every press.
class AdPlaceholder : public Component {
 public:
  /// For each press on its card.
  Event<> onClick;

  static AdPlaceholder& Create(bool isRewarded);

  /// Ends after that much game time, and shows from then on that it is waiting.
  Task<> CountDown(float seconds);

 private:
  void Build(SceneObject& root, bool isRewarded);
  void BuildCard(SceneObject& parent);
  void BuildDial(SceneObject& parent);

  Ref<Image> dial;
  Ref<Text> secondsLeft;
  Ref<SceneObject> spinner;
};
