#include "ui/animation/ui_button_tween.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "ui/timing/seconds.h"

Task<> UIButtonTween::RunButton() {
  // Without a transition the blocked button is not greyed.
  const auto transition = std::exchange(button->transition, Control::Transition::None);
  button->interactable = false;
  RunTween();
  co_await Delay(OrvixUI::Seconds(blockTime));
  button->interactable = true;
  button->transition = transition;
}

void UIButtonTween::OnStart() {
  // A button drawn larger or smaller than its template punches about its own size.
  PresetTween::OnStart();
  button = Object().Get<Button>();
  button->onClick.Add(this, &UIButtonTween::RunButton);
  if (button->targetGraphic) button->targetGraphic->raycastTarget = true;
}
