/*
 * Reads the fill's world rectangle in each update and moves the object along the slider's axis
 * only, so its place across the slider stays as it was laid out.
 */
#pragma once

#include "engine/canvas/controls/slider.h"
#include "engine/scene/scene_object.h"

namespace OrvixUI {

/// Keeps its object at the moving end of a slider's fill.
class UISliderPin : public Component {
 public:
  Ref<Slider> slider;

 protected:
  void OnUpdate() override {
    if (!slider || !slider->fillRect) return;
    using enum Slider::Direction;
    const Rect fill = slider->fillRect->WorldRect();
    const auto direction = slider->direction;
    const int axis = direction == LeftToRight || direction == RightToLeft ? 0 : 1;
    Vec3 position = Object().Position();
    // Left to right follows the right edge, `max.x`; top to bottom follows the lower edge,
    // `min.y`.
    position[axis] = (direction == LeftToRight || direction == BottomToTop ? fill.max : fill.min)[axis];
    Object().SetPosition(position);
  }
};

}  // namespace OrvixUI
