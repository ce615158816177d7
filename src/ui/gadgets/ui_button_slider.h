#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "ui/index/ui_switch_child.h"

namespace OrvixUI {

/// A switch whose knob slides between two places with each click on its object's button.
class UIButtonSlider : public Component {
 public:
  int select = 0;
  /// On the knob.
  Ref<UISwitchChild> sliderImage;
  /// The knob's place for each state.
  std::vector<Vec3> localPosArr;
  Callback<int> onToggle;

  void OnClick() { UpdateState(select == 0 ? 1 : 0); }
  void UpdateState(int state);

 protected:
  void OnWake() override;
};

}  // namespace OrvixUI
