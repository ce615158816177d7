/*
 * Each draw walks all children of the switched object and hands each its on or off state, leaving
 * the subclass to apply it.
 */
#include "ui/index/ui_switch_base.h"

#include "engine/scene/scene_object.h"

namespace OrvixUI {

int UISwitchBase::GetMaxIndex() const { return Switched().ChildCount(); }

SceneObject& UISwitchBase::ChildAt(int position) const {
  return Switched().Child(isReverse ? GetMaxIndex() - 1 - position : position);
}

void UISwitchBase::OnWake() { parent = Switched(); }

// Three children allow counts from 0 to 3 but positions only from 0 to 2.
int UISwitchBase::LastIndex() const { return GetMaxIndex() - (mode == MODE::SELECT_ONE ? 1 : 0); }

void UISwitchBase::Draw(int index) {
  for (int i = 0; i < GetMaxIndex(); ++i) UpdateChild(ChildAt(i), IsOn(i, index));
}

bool UISwitchBase::IsOn(int position, int index) const {
  if (mode == MODE::SELECT_ONE) return position == index;
  return mode == MODE::DISPLAY_COUNT ? position < index : position >= index;
}

}  // namespace OrvixUI
