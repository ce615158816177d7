#pragma once

#include "ui/index/ui_switch_base.h"

namespace OrvixUI {

class UISwitchChild : public UISwitchBase {
 public:
  /// The two index actions give the child's widget 1 for on and 0 for off.
  enum class ACTION { OBJECT_ACTIVE, FRAME_INDEX, COLOR_INDEX, SCALE_ZERO };

  ACTION action = ACTION::OBJECT_ACTIVE;

  /// In the world, of the nearest position that has a child; zero without children.
  Vec3 GetChildPosition(int index) const;

  /// These two look at the own children, whatever `parent` and `isReverse` are. Empty when there is none.
  Ref<SceneObject> GetCurrentChild() const;
  Ref<SceneObject> GetActiveChild() const;

 protected:
  void UpdateChild(SceneObject& child, bool state) override;
};

}  // namespace OrvixUI
