#pragma once

#include "engine/scene/scene_object.h"

namespace Children {

/// Those whose own flag is on, in order.
inline std::vector<Ref<SceneObject>> Shown(const SceneObject& parent) {
  auto children = parent.Children();
  std::erase_if(children, [](const auto& child) { return !child->IsActive(); });
  return children;
}

/// Empty when all are hidden.
inline Ref<SceneObject> FirstShown(const SceneObject& parent) {
  const auto shown = Shown(parent);
  return shown.empty() ? nullptr : shown.front();
}

/// Hides the rest.
inline void ShowFirst(SceneObject& parent, int count) {
  for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(i < count);
}

/// Clones the first child, unscaled, until there are `count`. Does nothing without a child.
inline void CloneFirstUpTo(SceneObject& parent, int count) {
  while (parent.ChildCount() > 0 && parent.ChildCount() < count)
    parent.Child(0).Instantiate(parent).SetLocalScale(1);
}

}  // namespace Children
