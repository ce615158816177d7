#include "engine/canvas/controls/slider.h"

#include "engine/scene/scene_object.h"

int Slider::Axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::SetValue(float wanted) {
  const float next = std::max(minValue, std::min(wholeNumbers ? std::round(wanted) : wanted, maxValue));
  if (next == value) return;
  value = next;
  ShowValue();
  onValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Ref<SceneObject> moving = handleRect ? handleRect : fillRect;
  const SceneObject& track = moving ? *moving->Parent() : Object();
  const Rect rect = track.LocalRect();
  const int axis = Axis();
  if (!IsUsable() || rect.Size()[axis] <= 0) return;
  const float share = (track.ToLocal({event.position, 0})[axis] - rect.min[axis]) / rect.Size()[axis];
  SetValue(std::lerp(minValue, maxValue, IsReversed() ? 1 - share : share));
}

void Slider::OnEnable() {
  value = std::max(minValue, std::min(value, maxValue));
  ShowValue();
}

void Slider::ShowValue() {
  const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
  const float at = IsReversed() ? 1 - share : share;
  const auto span = [axis = Axis()](SceneObject& object, float from, float to) {
    Vec2 min(0), max(1);
    min[axis] = from;
    max[axis] = to;
    object.SetAnchors(min, max);
  };
  if (fillRect) span(*fillRect, IsReversed() ? at : 0, IsReversed() ? 1 : at);
  if (handleRect) span(*handleRect, at, at);
}
