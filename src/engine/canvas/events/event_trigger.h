#pragma once

#include <map>

#include "engine/canvas/events/handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// Raises an event for each thing that the pointer does to its object. It takes every kind, so none of them
/// reaches the objects above.
class EventTrigger : public Component,
                     public HoverHandler,
                     public PressHandler,
                     public ClickHandler,
                     public DragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectionHandler {
 public:
  enum class Kind {
    Enter,
    Exit,
    Down,
    Up,
    Click,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
    UpdateSelected
  };

  /// The entry of that kind. The three selection kinds carry an empty pointer event.
  Event<const PointerEvent&>& On(Kind kind);

  void OnPointerEnter(const PointerEvent& event) override { Raise(Kind::Enter, event); }
  void OnPointerExit(const PointerEvent& event) override { Raise(Kind::Exit, event); }
  void OnPointerDown(const PointerEvent& event) override { Raise(Kind::Down, event); }
  void OnPointerUp(const PointerEvent& event) override { Raise(Kind::Up, event); }
  void OnPointerClick(const PointerEvent& event) override { Raise(Kind::Click, event); }
  void OnBeginDrag(const PointerEvent& event) override { Raise(Kind::BeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { Raise(Kind::Drag, event); }
  void OnEndDrag(const PointerEvent& event) override { Raise(Kind::EndDrag, event); }
  void OnDrop(const PointerEvent& event) override { Raise(Kind::Drop, event); }
  void OnScroll(const PointerEvent& event) override { Raise(Kind::Scroll, event); }
  void OnSelect(const SelectionEvent&) override { Raise(Kind::Select, {}); }
  void OnDeselect(const SelectionEvent&) override { Raise(Kind::Deselect, {}); }
  void OnUpdateSelected(const SelectionEvent&) override { Raise(Kind::UpdateSelected, {}); }

 private:
  void Raise(Kind kind, const PointerEvent& event) const;

  std::map<Kind, Event<const PointerEvent&>> entries;
};
