#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace OrvixUI {

/// Reports which of the children that it has as it wakes was clicked.
class UIButtonGroup : public Component {
 public:
  /// Which of the two events is raised.
  enum class Mode { Name, Index };
  using ButtonEvent = Event<std::string>;
  using ButtonIndexEvent = Event<int>;

  Mode mode = Mode::Index;
  ButtonEvent OnButtonDown;
  ButtonIndexEvent OnButtonDownIndex;
  int lastSelectIndex = 0;
  /// Never written.
  std::string lastSelectName;
  Ref<SceneObject> lastSelectObject;

 protected:
  void OnWake() override;

 private:
  void Report(SceneObject& child);
};

}  // namespace OrvixUI
