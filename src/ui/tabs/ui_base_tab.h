#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace OrvixUI {

/// A bar whose children are its tabs. Indices are clamped to the child count, which selects none.
class UIBaseTab : public Component {
 public:
  using TabChangeEvent = Event<int>;
  using TabUpdateEvent = Event<SceneObject&, bool>;

  TabChangeEvent onTabChange;
  int curIndex = 0;

  /// Draws the tabs and takes over their buttons, whose earlier listeners are dropped.
  virtual void Init();

  /// After every change of tab.
  virtual void OnButtonDown(int /*index*/) {}

  void ToggleTab(int index);

  /// Also when that tab is selected already.
  void ForceToggle(int index);
  void NextTab() { ToggleTab(curIndex + 1); }
  void BackTab() { ToggleTab(curIndex - 1); }

  /// Only draws.
  void ForceUpdateDisplay(int index);

 protected:
  virtual void UpdateTabState(SceneObject& obj, bool isSelected) = 0;
};

}  // namespace OrvixUI
