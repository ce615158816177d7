/*
 * Limits each count, compares it with the stored one and passes a changed one to the child switch
 * that shows it. A new slot count also resizes the bar.
 */
#include "ui/bars/ui_amount_bar.h"

#include <utility>

#include "engine/scene/scene_object.h"

namespace OrvixUI {

void UIAmountBar::SetMaxCount(int count) {
  count = ClampIndex(count, maxCountLimit);
  if (std::exchange(_maxCount, count) == count) return;
  amountSwitchChild->SetIndex(count);
  // Three slots at the default widths give 100 + 40 * 3 = 220.
  Object().SetSize({minWidth + offsetWidth * count, Object().Size().y});
}

void UIAmountBar::SetCurCount(int count) {
  count = ClampIndex(count, _maxCount);
  if (std::exchange(_curCount, count) != count) UpdateCurCountChange(count);
}

Vec3 UIAmountBar::GetChildPosition(int index) const {
  return amountSwitchChild ? amountSwitchChild->GetChildPosition(index) : Vec3();
}

}  // namespace OrvixUI
