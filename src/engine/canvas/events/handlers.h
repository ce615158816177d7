#pragma once

#include "engine/core/math.h"
#include "engine/scene/ref.h"

class SceneObject;
struct InputEvent;

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;
  /// Since this pointer's event before.
  Vec2 delta;
  Vec2 pressPosition;
  /// Wheel notches; y is positive away from the user.
  Vec2 scroll;
  /// The object of the frontmost raycast target under the pointer.
  Ref<SceneObject> hit;
  /// The object that takes this pointer's drag.
  Ref<SceneObject> dragged;
  bool isDragging = false;
};

struct SelectionEvent {
  Ref<SceneObject> selected;
};

// A component hears events by also deriving from these. An event goes to the object that was hit or, when no
// enabled component there has its interface, to the nearest object above that has.

/// Heard by the hit object and by all above it.
struct HoverHandler {
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

/// Every down is followed by an up, early when another object's drag takes the pointer over.
struct PressHandler {
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
};

/// The pointer went down and up on the object, and no other object's drag took it over.
struct ClickHandler {
  virtual ~ClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// A drag ended over the object.
struct DropHandler {
  virtual ~DropHandler() = default;
  virtual void OnDrop(const PointerEvent& event) = 0;
};

struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

/// A press selects the object, and a press elsewhere ends that.
struct SelectionHandler {
  virtual ~SelectionHandler() = default;
  virtual void OnSelect(const SelectionEvent&) {}
  virtual void OnDeselect(const SelectionEvent&) {}
  /// Each frame while selected.
  virtual void OnUpdateSelected(const SelectionEvent&) {}
  /// A key or typed text while selected.
  virtual void OnKeyboard(const InputEvent&) {}
};
