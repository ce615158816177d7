#pragma once

#include "ui/index/ui_switch_child.h"

namespace OrvixUI {

/// A row of slots, some of them filled. Only a write that changes a count draws.
class UIAmountBar : public Component {
 public:
  /// Show the slots and the filled ones.
  Ref<UISwitchChild> amountSwitchChild;
  Ref<UISwitchChild> indexSwitchChild;
  /// The bar's width without slots, and what each adds.
  float minWidth = 100;
  float offsetWidth = 40;
  int maxCountLimit = 10;

  int maxCount() const { return _maxCount; }
  void SetMaxCount(int count);
  int curCount() const { return _curCount; }
  void SetCurCount(int count);

  /// Of a slot, in the world.
  Vec3 GetChildPosition(int index) const;

 private:
  void UpdateCurCountChange(int count) { indexSwitchChild->SetIndex(count); }

  int _maxCount = 10;
  int _curCount = 10;
};

}  // namespace OrvixUI
