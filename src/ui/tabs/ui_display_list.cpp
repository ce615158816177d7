/*
 * Switches children on or off by membership in a list. Repeated or unmatched entries have no
 * effect, an empty list hides all, and children that share a listed name all show.
 */
#include "ui/tabs/ui_display_list.h"

namespace OrvixUI {

void UIDisplayList::SetDisplay(const std::vector<std::string>& nameList) {
  for (const auto& child : Object().Children())
    child->SetActive(std::ranges::count(nameList, child->name) > 0);
}

void UIDisplayList::SetDisplay(const std::vector<int>& indexList) {
  for (int i = 0; i < Object().ChildCount(); ++i)
    Object().Child(i).SetActive(std::ranges::count(indexList, i) > 0);
}

void UIDisplayList::ForEachDisplayChild(const Action& updateAction) const {
  for (const auto& child : GetDisplayObjects()) updateAction(*child);
}

}  // namespace OrvixUI
