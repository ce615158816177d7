/*
 * Tracks how many pointers press a control and turns that into a tint and a shrink while the
 * canvas is painted. The look is worked out from the clock in `HandDown`, so nothing has to be
 * updated between frames and no stored colour or scale changes.
 */
#include "engine/canvas/controls/control.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/canvas/canvas_group.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr double releaseSeconds = 0.12;

}  // namespace

bool Control::IsUsable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    const auto group = object->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

void Control::OnPointerDown(const PointerEvent&) {
  if (IsUsable()) ++press->pointers;
}

void Control::OnPointerUp(const PointerEvent&) {
  // An up may follow a down that was ignored or cleared by disabling, so the count must not fall
  // below 0.
  if (press->pointers > 0) press = {press->pointers - 1, Clock::Now() + releaseSeconds};
}

void Control::OnDisable() { press = Press{}; }

void Control::HandDown(CanvasState& state) const {
  if (!state.isForPainting || transition == Transition::None) return;
  // Full while any pointer is down, then falling to 0: 0.03 seconds after the release, 0.09 of
  // 0.12 remain and the depth is 0.75.
  const float depth = press->pointers > 0
                          ? 1
                          : Clamp01(static_cast<float>((press->showsUntil - Clock::Now()) / releaseSeconds));
  if (interactable && depth == 0) return;

  state.tintedObject = targetGraphic ? &targetGraphic->Object() : &Object();
  state.nextTint = interactable ? Mix({}, pressedTint, depth) : disabledTint;
  const Vec3 center(Object().LocalRect().Center(), 0);
  const Vec3 scale(std::lerp(1.0f, pressedScale, depth));
  // Moves to the centre, scales and moves back, so that the control shrinks about its middle and
  // not about its pivot.
  state.toScreen = glm::translate(glm::scale(glm::translate(state.toScreen, center), scale), -center);
}
