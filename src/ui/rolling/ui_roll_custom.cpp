/*
 * Passes the rolling value to the slider on each redraw, or does nothing if there is none.
 */
#include "ui/rolling/ui_roll_custom.h"

#include "engine/canvas/controls/slider.h"
#include "engine/scene/scene_object.h"

namespace OrvixUI {

void UIRollCustom::Redraw() {
  if (compType != ComponentType::Slider) return;
  if (const auto slider = Object().Get<Slider>()) slider->SetValue(value);
}

}  // namespace OrvixUI
