/*
 * Answers whether a press belongs to the interface, by asking the event system and casting rays at
 * the canvases.
 */
#include "foundation/input/input_utility.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/events/event_system.h"
#include "engine/scene/scene_object.h"

namespace OrvixUtils::InputUtility {

bool CheckMouseOnUI() { return IsAlwaysOnUI || IsPointerOverUI(); }

bool IsPointerOverUI() {
  // Without touches the mouse is tested. With touches, one finger over the interface is enough,
  // and the pointer position is tried as well.
  if (Input::Touches().empty()) return EventSystem::IsPointerOverUi();
  const auto isOverUi = [](const Touch& touch) { return EventSystem::IsPointerOverUi(touch.fingerId); };
  return std::ranges::any_of(Input::Touches(), isOverUi) || Canvases::Raycast(Input::PointerPosition());
}

bool IsPointerOverUI(const Canvas& canvas, Vec2 screenPosition) {
  // Hits on objects nested in the canvas count too.
  const auto isOnCanvas = [&](const Ref<Graphic>& hit) { return hit->Object().IsWithin(canvas.Object()); };
  return IsAlwaysOnUI || std::ranges::any_of(Canvases::RaycastAll(screenPosition), isOnCanvas);
}

}  // namespace OrvixUtils::InputUtility
