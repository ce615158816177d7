#pragma once

#include "ui/rolling/rolling_value.h"

namespace OrvixUI {

/// Rolls the value of its object's slider.
class UIRollCustom : public RollingValue {
 public:
  /// `Text` drives nothing.
  enum class ComponentType { Text, Slider };

  ComponentType compType = ComponentType::Text;

 protected:
  void Redraw() override;
};

}  // namespace OrvixUI
