/*
 * Each click steps to the next saved handle state and then tells the listeners.
 */
#include "ui/index/ui_toggle.h"

#include "engine/scene/scene_object.h"

namespace OrvixUI {

void UIToggle::SaveHandleState() {
  handleStates.push_back({{0, 0, 0, 0}, handle->sprite, handle->Object().LocalPosition()});
}

void UIToggle::OnPointerClick(const PointerEvent&) {
  // With three states, 2 goes on to 3 % 3 = 0. `LastIndex` is at least 0, so the divisor is never
  // 0.
  SetIndex((_index + 1) % (LastIndex() + 1));
  onEventToggle.Raise();
  onToggle(_index);
}

void UIToggle::Draw(int index) {
  if (handle && !handleStates.empty()) {
    handle->Object().SetLocalPosition(handleStates[index].position);
    handle->sprite = handleStates[index].sprite;
  }
  if (mark) mark->Object().SetActive(index > 0);
}

}  // namespace OrvixUI
