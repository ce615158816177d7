/*
 * Brings an object's children to a wanted count, on waking or on request, by hiding surplus ones
 * or cloning a template.
 */
#include "ui/layout/ui_layout_fill.h"

#include "engine/core/log.h"
#include "foundation/pools/scene_object_pool.h"
#include "ui/layout/children.h"

namespace OrvixUI {

void UILayoutFill::FillChild(int count) {
  // The borrowed first child stays in the row and counts: with one child and a `count` of 8, seven
  // clones are added.
  if (!itemTemplate && Object().ChildCount() > 0) itemTemplate = Object().Child(0);
  if (!itemTemplate) return Log::Error("{} has no child or template to fill its layout with", Object().name);
  if (Object().ChildCount() >= count) return Children::ShowFirst(Object(), count);
  while (Object().ChildCount() < count) DropCloneSuffix(itemTemplate->Instantiate(Object()));
}

void UILayoutFill::ForEachChild(const std::function<void(int, SceneObject&)>& callback) const {
  int number = 0;
  for (const auto& child : Children::Shown(Object())) callback(number++, *child);
}

void UILayoutFill::OnWake() {
  if (fillAwake) FillChild(maxCount);
}

}  // namespace OrvixUI
