/*
 * Hands pointer, drag and selection events to callbacks that code can set. Each override stands in
 * for the base trigger's handler and does not call it. Kinds of event without an override here are
 * left to `EventTrigger`.
 */
#pragma once

#include "engine/canvas/events/event_trigger.h"

/// An event trigger for code: eleven kinds of event go to one callback each instead of to the trigger's
/// lists.
class EventTriggerListener : public EventTrigger {
 public:
  using VoidEventDelegate = Callback<const PointerEvent&>;
  using VoidBaseEventDelegate = Callback<const SelectionEvent&>;

  /// The object's listener, added when it has none.
  static EventTriggerListener& Get(SceneObject& object);

  // `Get` gives all callers the same listener, so two users of one event on an object share one
  // field.
  VoidEventDelegate onClick;
  VoidEventDelegate onDown;
  VoidEventDelegate onEnter;
  VoidEventDelegate onExit;
  VoidEventDelegate onUp;
  // The selection pair takes a `SelectionEvent`, unlike the nine pointer and drag callbacks.
  VoidBaseEventDelegate onSelect;
  VoidBaseEventDelegate onUpdateSelect;
  VoidEventDelegate onBeginDrag;
  VoidEventDelegate onDrag;
  VoidEventDelegate onDrop;
  VoidEventDelegate onEndDrag;

  // A new kind needs both a field above and an override here.
  void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
  void OnPointerExit(const PointerEvent& event) override { onExit(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnDrop(const PointerEvent& event) override { onDrop(event); }
  void OnPointerDown(const PointerEvent& event) override { onDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick(event); }
  void OnSelect(const SelectionEvent& event) override { onSelect(event); }
  void OnUpdateSelected(const SelectionEvent& event) override { onUpdateSelect(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
};
