#pragma once

#include <functional>

#include "ui/layout/children.h"

namespace OrvixUI {

/// Shows the children that are named or numbered, and hides the rest.
class UIDisplayList : public Component {
 public:
  using Action = std::function<void(SceneObject&)>;

  /// Not read.
  std::vector<int> _indexList;

  void SetDisplay(const std::string& name) { SetDisplay(std::vector{name}); }
  void SetDisplay(const std::vector<std::string>& nameList);
  void SetDisplay(int index) { SetDisplay(std::vector{index}); }
  void SetDisplay(const std::vector<int>& indexList);

  std::vector<Ref<SceneObject>> GetDisplayObjects() const { return Children::Shown(Object()); }
  Ref<SceneObject> GetDisplayFirst() const { return Children::FirstShown(Object()); }
  void ForEachDisplayChild(const Action& updateAction) const;

  /// Does nothing.
  void UpdateDisplayChild(const Action&) {}
};

}  // namespace OrvixUI
