/*
 * Fits root canvases to the screen when they are enabled or asked to, and restarts clip and tint
 * at any canvas with a sorting order of its own.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvases.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"

float Canvas::ScaleFactor() { return std::max(1.0f, Screen::Width()) / designWidth; }

bool Canvas::IsRoot() const {
  const Ref<SceneObject> parent = Object().Parent();
  return !parent || !parent->GetAbove<Canvas>();
}

void Canvas::FitToScreen() {
  Object().SetPivot({0.5f, 0.5f});
  Object().Place({0, 0}, Screen::Size() / 2.0f, Screen::Size() / ScaleFactor());
  Object().SetLocalScale(ScaleFactor());
}

void Canvas::HandDown(CanvasState& state) const {
  // Alpha and `takesPresses` are left alone below, so groups above still fade and lock a nested
  // canvas that has its own order.
  if (!sortingOrder) return;
  state.sortingOrder = *sortingOrder;
  state.clip = {{0, 0}, Screen::Size()};
  state.tint = {};
}

void Canvas::OnEnable() {
  Canvases::detail::Enlist(*this);
  if (IsRoot()) FitToScreen();
}
