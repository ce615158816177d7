/*
 * Searches, counts and hides the direct children of a layer, and builds new windows from templates
 * by way of a temporary parent.
 */
#include "ui/windows/ui_layer_collect.h"

// The first child with exactly this name, or an empty reference.
Ref<SceneObject> UILayerCollect::GetWindowByName(std::string_view name) const {
  for (const auto& child : Object().Children()) {
    if (child->name == name) return child;
  }
  return {};
}

int UILayerCollect::GetActiveNum() const {
  return static_cast<int>(std::ranges::count_if(Object().Children(), &SceneObject::IsActive));
}

SceneObject& UILayerCollect::MakeWindow(const SceneObject& source, SceneObject& parent) {
  // Made where nothing wakes, so that the window's components find it at its real size and place.
  SceneObject& workbench = SceneObject::CreateTemplate("workbench");
  SceneObject& window = source.Instantiate(workbench);
  window.SetLocalScale(1);
  window.SetLocalEuler({});
  window.SetLocalPosition({});
  window.SetOffsets({}, {});
  // Has to come before the workbench is destroyed, since the window would go with its parent.
  window.SetParent(parent, Keep::LocalPose);
  workbench.DestroyNow();
  return window;
}

void UILayerCollect::OnWake() {
  if (!hideOnStart) return;
  // With an empty `mEnterList` this hides the whole layer.
  for (const auto& child : Object().Children()) child->SetActive(std::ranges::count(mEnterList, child) > 0);
}
