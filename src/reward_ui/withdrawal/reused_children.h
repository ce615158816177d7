#pragma once

#include "engine/scene/scene_object.h"

/// Shows the first `count` children of `parent`, cloning `source` for those it lacks, and hides the rest.
void ShowReusedChildren(SceneObject& parent, const SceneObject& source, int count);

/// The same with one child for each item, which `fill` gets with the child's `Part` and the item's place.
template <class Part, class Item, class Fill>
void FillReusedChildren(SceneObject& parent, const SceneObject& source, const std::vector<Item>& items,
                        Fill fill) {
  const int count = static_cast<int>(items.size());
  ShowReusedChildren(parent, source, count);
  for (int i = 0; i < count; ++i) fill(*parent.Child(i).Get<Part>(), items[i], i);
}
