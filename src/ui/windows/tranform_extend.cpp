/*
 * Small helpers that pick, order or destroy an object's direct children, plus a shortcut to the
 * button wiring.
 */
#include "ui/windows/tranform_extend.h"

#include <strings.h>

#include "engine/scene/scene_object.h"
#include "ui/windows/button_wiring.h"

namespace TranformExtend {

void AddBtnListener(SceneObject& curRoot) { WireButtons(curRoot, HiddenRoot::Skip); }

void DestroyChildren(SceneObject& parent) {
  for (const auto& child : parent.Children()) child->Destroy();
}

void DestroyChildrenImmediate(SceneObject& parent) {
  // A list of its own, so that destroying children does not disturb the loop; the check skips a
  // reference that has become empty meanwhile.
  auto children = parent.Children();
  std::ranges::reverse(children);
  for (const auto& child : children) {
    if (child) child->DestroyNow();
  }
}

Ref<SceneObject> GetLastChild(const SceneObject& parent) {
  return parent.ChildCount() > 0 ? &parent.Child(parent.ChildCount() - 1) : nullptr;
}

SceneObject& GetFirstChild(const SceneObject& parent) { return parent.Child(0); }

void SortChildrenByName(SceneObject& parent, bool reverse) {
  auto children = parent.Children();
  std::ranges::sort(children, [](const auto& a, const auto& b) {
    // Case is ignored at first. On a tie the greater byte string leads, so "apple" comes before
    // "Apple".
    const int order = strcasecmp(a->name.c_str(), b->name.c_str());
    return order != 0 ? order < 0 : a->name > b->name;
  });
  if (reverse) std::ranges::reverse(children);
  // Each child passes those moved before it, so the list's last ends up frontmost.
  for (const auto& child : children) child->BringToFront();
}

}  // namespace TranformExtend
