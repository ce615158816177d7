#include "engine/canvas/events/event_system.h"

#include <map>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvases.h"
#include "engine/core/errors.h"
#include "engine/core/forever.h"
#include "engine/scene/scene_object.h"

namespace EventSystem {
namespace {

/// Canvas units that a pressed pointer may wander and still click.
constexpr float dragThreshold = 22;

struct Pointer {
  PointerEvent event;
  /// The hit object and all above it.
  std::vector<Ref<SceneObject>> hovered;
  bool isDown = false;
  Ref<SceneObject> pressed;
  Ref<SceneObject> clicked;
};

struct State {
  std::map<int, Pointer> pointers;
  Ref<SceneObject> selected;
  bool tookPress = false;
};

State& Current() { return Forever<State>(); }

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
  std::vector<Ref<Component>> handlers;
  for (const auto& component : object.Components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
      handlers.push_back(*component);
  }
  return handlers;
}

/// The nearest object at or above `object` that has one of the handlers.
template <class... Handler>
Ref<SceneObject> Bubble(Ref<SceneObject> object) {
  while (object && (HandlersOn<Handler>(*object).empty() && ...)) object = object->Parent();
  return object;
}

template <class Handler, class Data>
bool Deliver(Ref<SceneObject> object, void (Handler::*method)(const Data&), const Data& data) {
  if (!object) return false;
  const auto handlers = HandlersOn<Handler>(*object);
  for (const Ref<Component>& handler : handlers) {
    Component* component = handler.Peek();
    if (!component) continue;
    Errors::Guard({"UI event", &typeid(*component)},
                  [&] { (dynamic_cast<Handler*>(component)->*method)(data); });
  }
  return !handlers.empty();
}

Ref<SceneObject> HitAt(Vec2 point) {
  const Ref<Graphic> graphic = Canvases::Raycast(point);
  return graphic ? &graphic->Object() : nullptr;
}

void Hover(Pointer& pointer, Ref<SceneObject> hit) {
  std::vector<Ref<SceneObject>> now;
  for (; hit; hit = hit->Parent()) now.push_back(hit);
  const auto before = std::exchange(pointer.hovered, now);
  const auto tellThoseOnlyIn = [&](const auto& these, const auto& others, auto method) {
    for (const auto& object : these) {
      if (std::find(others.begin(), others.end(), object) == others.end())
        Deliver(object, method, pointer.event);
    }
  };
  tellThoseOnlyIn(before, now, &HoverHandler::OnPointerExit);
  tellThoseOnlyIn(now, before, &HoverHandler::OnPointerEnter);
}

void LetGoOfPressed(Pointer& pointer) {
  Deliver(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, pointer.event);
}

void Drag(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  if (!pointer.isDown || !event.dragged || event.delta == Vec2(0)) return;
  if (!event.isDragging) {
    if (glm::distance(event.position, event.pressPosition) < dragThreshold * Canvas::ScaleFactor()) return;
    event.isDragging = true;
    if (pointer.pressed != event.dragged) LetGoOfPressed(pointer);
    if (pointer.clicked != event.dragged) pointer.clicked = nullptr;
    Deliver(event.dragged, &DragHandler::OnBeginDrag, event);
  }
  Deliver(event.dragged, &DragHandler::OnDrag, event);
}

void MoveTo(Pointer& pointer, Vec2 position) {
  pointer.event.delta = position - pointer.event.position;
  pointer.event.position = position;
  pointer.event.hit = HitAt(position);
  Hover(pointer, pointer.event.hit);
}

void Release(Pointer& pointer, bool isCancelled) {
  if (!std::exchange(pointer.isDown, false)) return;
  PointerEvent& event = pointer.event;
  LetGoOfPressed(pointer);
  if (!isCancelled && pointer.clicked == Bubble<ClickHandler>(event.hit)) {
    Deliver(pointer.clicked, &ClickHandler::OnPointerClick, event);
  }
  if (event.isDragging) {
    if (!isCancelled) Deliver(Bubble<DropHandler>(event.hit), &DropHandler::OnDrop, event);
    Deliver(event.dragged, &DragHandler::OnEndDrag, event);
  }
  event.isDragging = false;
  event.dragged = nullptr;
}

void Press(Pointer& pointer) {
  // The release of an earlier press may have been lost with the window's focus.
  Release(pointer, true);
  PointerEvent& event = pointer.event;
  if (event.hit) Current().tookPress = true;
  event.delta = {};
  event.pressPosition = event.position;
  event.dragged = Bubble<DragHandler>(event.hit);
  pointer.isDown = true;
  pointer.pressed = Bubble<PressHandler>(event.hit);
  pointer.clicked = Bubble<ClickHandler>(event.hit);
  Select(Bubble<SelectionHandler>(event.hit));
  Deliver(pointer.pressed, &PressHandler::OnPointerDown, event);
}

void ProcessPointer(const InputEvent& input) {
  using enum InputEvent::Kind;
  Pointer& pointer = Current().pointers[input.pointerId];
  pointer.event.pointerId = input.pointerId;
  pointer.event.scroll = input.wheel;
  if (input.kind != PointerCancel) MoveTo(pointer, input.position);

  if (input.kind == PointerMove) Drag(pointer);
  if (input.kind == Wheel)
    Deliver(Bubble<ScrollHandler>(pointer.event.hit), &ScrollHandler::OnScroll, pointer.event);
  if (input.button != PointerButton::Primary) return;
  if (input.kind == PointerDown) Press(pointer);
  if (input.kind == PointerUp || input.kind == PointerCancel) {
    Release(pointer, input.kind == PointerCancel);
    if (input.pointerId != mousePointerId) Hover(pointer, nullptr);
  }
}

}  // namespace

void ProcessInput() {
  State& state = Current();
  state.tookPress = false;
  std::erase_if(state.pointers,
                [](const auto& entry) { return entry.first != mousePointerId && !entry.second.isDown; });
  if (state.selected && !state.selected->IsActiveInHierarchy()) Select(nullptr);

  for (const InputEvent& input : Input::Events()) {
    if (input.kind == InputEvent::Kind::Key || input.kind == InputEvent::Kind::Text) {
      Deliver(state.selected, &SelectionHandler::OnKeyboard, input);
    } else if (input.kind != InputEvent::Kind::Acceleration) {
      ProcessPointer(input);
    }
  }
  Deliver(state.selected, &SelectionHandler::OnUpdateSelected, SelectionEvent{state.selected});
}

bool TookPress() { return Current().tookPress; }

bool IsPointerOverUi(int pointerId) {
  const auto found = Current().pointers.find(pointerId);
  return found != Current().pointers.end() && Canvases::Raycast(found->second.event.position);
}

Ref<SceneObject> PressTarget(Vec2 point) { return Bubble<PressHandler, ClickHandler>(HitAt(point)); }

bool Click(SceneObject& object, const PointerEvent& event) {
  return Deliver(object, &ClickHandler::OnPointerClick, event);
}

void Select(Ref<SceneObject> object) {
  if (object == Current().selected) return;
  const SelectionEvent event{object};
  Deliver(std::exchange(Current().selected, object), &SelectionHandler::OnDeselect, event);
  if (object == Current().selected) Deliver(object, &SelectionHandler::OnSelect, event);
}

}  // namespace EventSystem
