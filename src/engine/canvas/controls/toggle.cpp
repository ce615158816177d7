#include "engine/canvas/controls/toggle.h"

#include "engine/scene/scene_object.h"

void Toggle::SetOn(bool value) {
  if (value == isOn) return;
  isOn = value;
  if (mark) mark->SetActive(isOn);
  if (const auto group = Object().GetAbove<ToggleGroup>(); group && value) {
    for (const Ref<Toggle>& other : group->Object().GetAllBelow<Toggle>(Search::All)) {
      if (other && other != *this && other->Object().GetAbove<ToggleGroup>() == group) other->SetOn(false);
    }
  }
  onValueChanged.Raise(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const auto group = Object().GetAbove<ToggleGroup>();
  const bool mustStayOn = isOn && group && !group->allowSwitchOff;
  if (IsUsable() && !mustStayOn) SetOn(!isOn);
}

void Toggle::OnEnable() {
  if (mark) mark->SetActive(isOn);
}
