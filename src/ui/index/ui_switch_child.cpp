/*
 * Applies the on or off state that the base class works out for a child, through its active flag,
 * its own index widget or its scale.
 */
#include "ui/index/ui_switch_child.h"

#include "engine/scene/scene_object.h"
#include "ui/index/ui_color_index.h"
#include "ui/index/ui_frame_index.h"
#include "ui/layout/children.h"

namespace OrvixUI {

Vec3 UISwitchChild::GetChildPosition(int index) const {
  return GetMaxIndex() == 0 ? Vec3() : ChildAt(ClampIndex(index, GetMaxIndex() - 1)).Position();
}

Ref<SceneObject> UISwitchChild::GetCurrentChild() const {
  // A count of 3 has positions 0 to 2 on, so the current child is the last of them; a count of 0
  // gives -1 and so no child.
  const int position = mode == MODE::DISPLAY_COUNT ? _index - 1 : _index;
  if (position < 0 || position >= Object().ChildCount()) return {};
  return Object().Child(position);
}

Ref<SceneObject> UISwitchChild::GetActiveChild() const { return Children::FirstShown(Object()); }

void UISwitchChild::UpdateChild(SceneObject& child, bool state) {
  switch (action) {
    case ACTION::OBJECT_ACTIVE:
      child.SetActive(state);
      break;
    case ACTION::FRAME_INDEX:
      // The bool converts to index 1 or 0, so the child needs its off look first and its on look
      // second.
      if (const auto frames = child.Get<UIFrameIndex>()) frames->SetIndex(state);
      break;
    case ACTION::COLOR_INDEX:
      if (const auto colors = child.Get<UIColorIndex>()) colors->SetIndex(state);
      break;
    case ACTION::SCALE_ZERO:
      child.SetLocalScale(state ? 1 : 0);
      break;
  }
}

}  // namespace OrvixUI
