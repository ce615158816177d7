#pragma once

#include "engine/canvas/controls/scroll_axis.h"
#include "engine/canvas/events/handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/transient.h"

/// Moves content behind a view by dragging and by the wheel. The view needs a `RectMask`, and a raycast
/// target so that it can be dragged between its rows too.
class ScrollRect : public Component, public DragHandler, public ScrollHandler {
 public:
  /// Its parent is the view. Content that is smaller than the view rests at the top left.
  Ref<SceneObject> content;
  bool horizontal = false;
  bool vertical = true;
  /// Content coasts on after a flick.
  bool inertia = true;
  /// Content can be pulled beyond its ends, and springs back.
  bool elastic = true;
  /// Canvas units for a notch of the wheel.
  float wheelStep = 140;
  /// With the normalised position, in each frame in which the content has moved.
  Event<Vec2> onValueChanged;

  /// Canvas units scrolled from the left and from the top. Setting it stops any coasting.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);

  /// The offset from 0 at the left or top to 1 at the far end; beyond these while pulled.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

  Rect View() const;

 private:
  struct Motion {
    bool isDragged = false;
    int pointerId = 0;
    /// Where the finger would have the content, were there no ends.
    Vec2 wanted;
    Vec2 velocity;
    Vec2 lastOffset;
  };

  Vec2 Range() const;
  ScrollAxis AxisOf(int axis) const;
  void MoveTo(Vec2 offset);

  Transient<Motion> motion;
};
