#include "reward_ui/debug/button_drag_move.h"

#include "engine/canvas/controls/button.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"
#include "ui/pointer/event_trigger_listener.h"

void ButtonDragMove::DragRangeLimit(SceneObject& object) {
  const Vec2 half = object.WorldRect().Size() / 2.0f;
  object.SetPosition({glm::max(half, glm::min(Vec2(object.Position()), Screen::Size() - half)), 0});
}

// The drag began on the button, so it goes on and ends wherever the pointer is: a quick one outruns it.
void ButtonDragMove::OnStart() {
  EventTriggerListener& pointer = EventTriggerListener::Get(Object());
  pointer.onBeginDrag = {this, [this](const PointerEvent&) { Object().Get<Button>()->SetEnabled(false); }};
  pointer.onEndDrag = {this, [this](const PointerEvent&) { Object().Get<Button>()->SetEnabled(true); }};
  pointer.onDrag = {this, [this](const PointerEvent& event) {
                      Object().SetPosition({event.position, 0});
                      DragRangeLimit(Object());
                    }};
}
