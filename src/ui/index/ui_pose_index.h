#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/wake_order.h"
#include "ui/index/index_widget.h"

namespace OrvixUI {

/// Chooses the pivot of its object's rectangle.
class UIPivotIndex : public IndexWidget {
 public:
  std::vector<Vec2> pivots;

  Vec2 GetPivot(int index) const { return ClampedEntry(pivots, index); }

 protected:
  int LastIndex() const override { return std::ssize(pivots) - 1; }
  void Draw(int index) override { Object().SetPivot(pivots[index]); }
};

/// Chooses the local position of an object. An index written before the component wakes is only stored.
class UIPositionIndex : public IndexWidget {
 public:
  std::vector<Vec3> postions;
  /// The own object when unset.
  Ref<SceneObject> targetTransform;

 protected:
  int WakeOrder() const override { return WakeOrders::early; }

  void OnWake() override {
    afterAwake = true;
    if (!targetTransform) targetTransform = Object();
  }

  int LastIndex() const override { return std::ssize(postions) - 1; }

  void Draw(int index) override {
    if (afterAwake) targetTransform->SetLocalPosition(postions[index]);
  }

 private:
  bool afterAwake = false;
};

}  // namespace OrvixUI
