/*
 * Deactivates the object and zeroes its group's alpha before the wait, so that it reappears
 * transparent and a 0.35 second tween brings it to 1.
 */
#include "ui/effects/scene_object_extension.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/canvas_tweens.h"

Task<> SceneObjectExtension::DelayShow(SceneObject& obj, float delayTime) {
  constexpr float fadeSeconds = 0.35f;
  obj.SetActive(false);
  const Ref<CanvasGroup> group = obj.GetOrAdd<CanvasGroup>();
  group->alpha = 0;
  co_await Delay(delayTime);
  obj.SetActive(true);
  Tweens::Fade(group, 1, fadeSeconds);
}
