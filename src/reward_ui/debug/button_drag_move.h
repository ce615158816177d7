#pragma once

#include "engine/scene/component.h"

/// Lets the button on its object be dragged about the screen without the drag counting as a click.
class ButtonDragMove : public Component {
 public:
  /// Moves the object just far enough that all of it is on the screen.
  static void DragRangeLimit(SceneObject& object);

 protected:
  void OnStart() override;
};
