#pragma once

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transient.h"

class CanvasGroup;
class Text;

/// The first game's three lessons: tap a screw, the props, the goal. A step that begins ends the one before,
/// however far that has come.
class UIGuide : public Component {
 public:
  Ref<CanvasGroup> light;
  Ref<CanvasGroup> finger;
  Ref<CanvasGroup> desRoot;
  /// Covers the screen in the second step; its button is bound to `ClickMask`.
  Ref<CanvasGroup> mask;
  Ref<CanvasGroup> ContinueText;
  /// A picture of the prop buttons, for the second step.
  Ref<SceneObject> propRoot;
  Ref<Text> desText;

  /// The screen point of the screw to point at.
  Vec3 nextPos;
  /// The second step has begun.
  bool isClicked = false;

  /// Starts from the beginning, whatever was shown before.
  void Init();
  /// Locks the board until `ClickMask`.
  void StartGuide2();
  void ClickMask();

  Task<> DoGuide1();
  Task<> DoGuide2();
  Task<> DoGuide3();

 protected:
  void OnDisable() override { EndStep(); }

 private:
  void EndStep();
  void Fade(Ref<CanvasGroup> part, float alpha);
  void ShowPointer(bool isShown);
  void Say(const std::string& key);

  Transient<Task<>> step;
};
