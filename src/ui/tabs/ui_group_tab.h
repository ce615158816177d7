#pragma once

#include "engine/canvas/controls/button.h"
#include "engine/scene/scene_object.h"
#include "ui/tabs/ui_base_tab.h"

namespace OrvixUI {

/// A tab bar that leaves the look of its tabs to its owner.
class UIGroupTab : public UIBaseTab {
 public:
  /// A tab, and whether it is selected.
  Callback<SceneObject&, bool> onRefreshCell;

  /// Of every button below, hidden ones too.
  void SetInteractable(bool interactable) {
    for (const auto& button : Object().GetAllBelow<Button>(Search::All)) button->interactable = interactable;
  }

 protected:
  void OnStart() override { Init(); }
  void UpdateTabState(SceneObject& obj, bool isSelected) override { onRefreshCell(obj, isSelected); }
};

}  // namespace OrvixUI
