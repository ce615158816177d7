#pragma once

#include "engine/canvas/events/handlers.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace OrvixUI {

/// A wheel that one pointer turns by its left or right side. It springs back when it is let go.
class SteeringWheel : public Component, public PressHandler, public DragHandler {
 public:
  using SteeringEvent = Event<float>;

  float maxAngle = 90;
  /// In every frame of a hold.
  SteeringEvent OnValueChanged;
  /// The picture that turns.
  Ref<SceneObject> backGround;

  bool IsDraging = false;
  /// Counter-clockwise.
  float targetAngle = 0;

  /// As last raised: from -1 at full left to 1 at full right.
  float Value() const { return joysticValue; }

  void OnJoystickCancel();
  static bool GetTouchByFingerId(int fingerId, Touch& touch);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnUpdate() override;

 private:
  float joysticValue = 0;
  int touchId = mousePointerId;
  Vec2 startPointerPos;
  /// The side that the drag has chosen; 0 near the middle.
  int _dragDirection = 0;
  /// The angle shown.
  float _targetAngle = 0;
};

}  // namespace OrvixUI
