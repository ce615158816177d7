/*
 * Listens to the button of each child, adding one where it is missing, and stores the clicked
 * child before raising the event, so listeners can read it.
 */
#include "ui/tabs/ui_button_group.h"

#include "engine/canvas/controls/button.h"
#include "engine/scene/scene_object.h"

namespace OrvixUI {

void UIButtonGroup::OnWake() {
  lastSelectIndex = 0;
  for (const auto& child : Object().Children())
    child->GetOrAdd<Button>().onClick.Add(this, [this, child] { Report(*child); });
}

void UIButtonGroup::Report(SceneObject& child) {
  lastSelectIndex = child.SiblingIndex();
  lastSelectObject = child;
  mode == Mode::Index ? OnButtonDownIndex.Raise(lastSelectIndex) : OnButtonDown.Raise(child.name);
}

}  // namespace OrvixUI
