#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Painter;

/// Something drawn in its object's rectangle on a canvas. Fields are read anew for each frame.
class Graphic : public Component {
 public:
  Color color;
  /// Presses inside the rectangle stop here, however transparent the graphic is.
  bool raycastTarget = true;

  /// Adds the shapes, in `color`. The painter applies what groups and controls above make of it.
  virtual void Paint(Painter& painter) = 0;

  /// The width (axis 0) or height (axis 1) at which the content shows whole.
  virtual float PreferredSize(int /*axis*/) { return 0; }
};
