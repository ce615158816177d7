/*
 * Intersects the clip with its own rectangle, so nested masks only narrow it.
 */
#include "engine/canvas/rect_mask.h"

#include "engine/scene/scene_object.h"

void RectMask::HandDown(CanvasState& state) const {
  state.clip = state.clip.Intersection(Object().WorldRect());
}
