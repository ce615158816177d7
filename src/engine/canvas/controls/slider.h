#pragma once

#include "engine/canvas/controls/control.h"

/// A value that is set by pressing or dragging along a track.
class Slider : public Control, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  /// Each is optional, and is anchored within its parent, which is the track.
  Ref<SceneObject> fillRect;
  Ref<SceneObject> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  float Value() const { return value; }

  /// Clamps to the range, and reports a change.
  void SetValue(float wanted);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnEnable() override;

 private:
  int Axis() const;
  bool IsReversed() const;
  void ShowValue();

  float value = 0;
};
