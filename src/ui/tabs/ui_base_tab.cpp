/*
 * Keeps one selected index for a row of children. Clicks, steps and outside calls meet in
 * `ForceToggle`, which stores the index, raises the event, redraws and then calls the hook.
 */
#include "ui/tabs/ui_base_tab.h"

#include "engine/canvas/controls/button.h"
#include "engine/scene/scene_object.h"

namespace OrvixUI {

void UIBaseTab::Init() {
  ForceUpdateDisplay(curIndex);
  for (const auto& tab : Object().Children()) {
    Event<>& click = tab->GetOrAdd<Button>().onClick;
    click.Clear();
    click.Add(this, [this, tab] { ToggleTab(tab->SiblingIndex()); });
  }
}

void UIBaseTab::ToggleTab(int index) {
  if (std::clamp(index, 0, Object().ChildCount()) != curIndex) ForceToggle(index);
}

void UIBaseTab::ForceToggle(int index) {
  // Stored before the event, so a listener that calls `ToggleTab` with the same index ends there.
  curIndex = index = std::clamp(index, 0, Object().ChildCount());
  onTabChange.Raise(index);
  ForceUpdateDisplay(index);
  OnButtonDown(index);
}

void UIBaseTab::ForceUpdateDisplay(int index) {
  for (int i = 0; i < Object().ChildCount(); ++i) UpdateTabState(Object().Child(i), i == index);
}

}  // namespace OrvixUI
