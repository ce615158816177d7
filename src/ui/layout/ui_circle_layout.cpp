/*
 * Places the items on a circle and remembers them, so that later layout passes can skip the work.
 */
#include "ui/layout/ui_circle_layout.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/heading.h"
#include "engine/scene/scene_object.h"

namespace OrvixUI {

void UICircleLayout::ManualUpdateLayout() {
  const auto items = Items();
  placed->assign(items.begin(), items.end());
  for (int i = 0; i < std::ssize(items); ++i) {
    const Vec3 spoke(Spoke(i, std::ssize(items)) * Canvas::ScaleFactor(), 0);
    items[i]->SetPosition(Object().Position() + spoke);
    if (lookAtToPivot) Heading::SetUp(*items[i], -spoke);
  }
}

void UICircleLayout::Arrange(int axis) {
  // Runs for one axis only, and only when the items or their order differ. A new radius or spacing
  // needs a call to `ManualUpdateLayout`.
  if (axis == 0 && !std::ranges::equal(Items(), *placed, {}, {}, &Ref<SceneObject>::Peek))
    ManualUpdateLayout();
}

}  // namespace OrvixUI
