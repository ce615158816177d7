#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "foundation/wake_order.h"

namespace OrvixUI {

/// Keeps a row at a number of like children.
class UILayoutFill : public Component {
 public:
  int maxCount = 8;
  /// The first child when unset.
  Ref<SceneObject> itemTemplate;
  bool fillAwake = true;

  /// With too few children it adds clones, and those hidden before stay hidden. Otherwise it shows the first
  /// `count` and hides the rest.
  void FillChild(int count);

  /// The active children, numbered from 0.
  void ForEachChild(const std::function<void(int, SceneObject&)>& callback) const;

 protected:
  int WakeOrder() const override { return WakeOrders::early; }
  void OnWake() override;
};

}  // namespace OrvixUI
