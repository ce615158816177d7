#pragma once

#include "engine/core/math.h"
#include "ui/index/index_widget.h"

namespace OrvixUI {

/// Turns the children of an object on and off by an index.
class UISwitchBase : public IndexWidget {
 public:
  enum class MODE {
    /// Only the child at the index is on.
    SELECT_ONE,
    /// The first `index` children are on.
    DISPLAY_COUNT,
    /// The first `index` children are off.
    HIDE_COUNT,
  };

  /// The own object when unset.
  Ref<SceneObject> parent;
  MODE mode = MODE::SELECT_ONE;
  /// Counts from the last child.
  bool isReverse = false;

  /// The number of children.
  int GetMaxIndex() const;

 protected:
  virtual void UpdateChild(SceneObject& child, bool state) = 0;

  SceneObject& ChildAt(int position) const;

  void OnWake() override;
  int LastIndex() const override;
  void Draw(int index) override;

 private:
  SceneObject& Switched() const { return parent ? *parent : Object(); }
  bool IsOn(int position, int index) const;
};

}  // namespace OrvixUI
