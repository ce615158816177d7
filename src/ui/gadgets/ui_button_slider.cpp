/*
 * Answers the button's click by switching the knob's child, sliding the knob and reporting the new
 * state without waiting for the slide to end.
 */
#include "ui/gadgets/ui_button_slider.h"

#include "engine/canvas/controls/button.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace OrvixUI {

void UIButtonSlider::UpdateState(int state) {
  constexpr float slideSeconds = 0.3f;
  select = state;
  sliderImage->SetIndex(state);
  // For an empty list `ClampedEntry` would give a default position, and the knob would slide
  // there.
  if (!localPosArr.empty())
    Tweens::LocalMove(sliderImage->Object(), ClampedEntry(localPosArr, state), slideSeconds);
  onToggle(state);
}

void UIButtonSlider::OnWake() { Object().Get<Button>()->onClick.Add(this, &UIButtonSlider::OnClick); }

}  // namespace OrvixUI
