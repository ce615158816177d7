#pragma once

#include "engine/core/math.h"
#include "engine/scene/transient.h"
#include "engine/tween/tween.h"
#include "ui/tabs/ui_base_tab.h"

namespace OrvixUI {

/// The dots of a paged view.
class UIPageHandle : public UIBaseTab {
 public:
  using UIBaseTab::Init;

  /// Shows `pageMax` dots, cloning the first as needed.
  void Init(int page, int pageMax);
  void OnButtonDown(int index) override;

 protected:
  void UpdateTabState(SceneObject& handle, bool selected) override;

 private:
  struct Punch {
    Tween tween;
    Ref<SceneObject> dot;
    Vec3 restScale;
  };

  Transient<Punch> lastPunch;
};

}  // namespace OrvixUI
