#pragma once

#include "engine/canvas/layout/layout_group.h"
#include "engine/scene/transient.h"
#include "ui/layout/circle_spacing.h"

namespace OrvixUI {

/// Puts its children on a circle whenever they come or go. The radius is in canvas units; with
/// `lookAtToPivot` their tops point to the centre.
class UICircleLayout : public LayoutGroup, public CircleSpacing {
 public:
  void ManualUpdateLayout();
  void Arrange(int axis) override;

 private:
  Transient<std::vector<Ref<SceneObject>>> placed;
};

}  // namespace OrvixUI
