#include "engine/canvas/controls/scroll_rect.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace {

/// How quickly, per second, the measured speed follows the finger's.
constexpr float speedSmoothing = 20;

/// Between an offset, which grows to the right and downward, and the way the content has to move for it.
const Vec2 flip(-1, 1);

}  // namespace

Rect ScrollRect::View() const { return content->Parent()->LocalRect(); }

Vec2 ScrollRect::Range() const { return glm::max(content->Size() - View().Size(), 0.0f); }

ScrollAxis ScrollRect::AxisOf(int axis) const {
  return {inertia, elastic, Range()[axis], View().Size()[axis]};
}

Vec2 ScrollRect::Offset() const {
  const Rect own = content->LocalRect(), view = View();
  return (Vec2(content->LocalPosition()) + Vec2(own.min.x - view.min.x, own.max.y - view.max.y)) * flip;
}

void ScrollRect::MoveTo(Vec2 offset) {
  const Vec2 way = (offset - Offset()) * flip * Vec2(horizontal, vertical);
  content->SetAnchoredPosition(content->AnchoredPosition() + way);
}

void ScrollRect::SetOffset(Vec2 offset) {
  MoveTo(offset);
  motion->wanted = offset;
  motion->velocity = {};
}

Vec2 ScrollRect::NormalizedPosition() const {
  const Vec2 offset = Offset(), range = Range();
  return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? offset.y / range.y : 0};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) { SetOffset(position * Range()); }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  motion = {
      .isDragged = true, .pointerId = event.pointerId, .wanted = Offset(), .lastOffset = motion->lastOffset};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!content || !motion->isDragged || event.pointerId != motion->pointerId) return;
  const SceneObject& view = *content->Parent();
  motion->wanted += Vec2(view.ToLocal({event.delta, 0}) - view.ToLocal({})) * flip;
  MoveTo({AxisOf(0).Resist(motion->wanted.x), AxisOf(1).Resist(motion->wanted.y)});
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
  if (event.pointerId == motion->pointerId) motion->isDragged = false;
}

void ScrollRect::OnScroll(const PointerEvent& event) {
  if (!content) return;
  // Most mice have one wheel, which then serves whichever way the content goes.
  const Vec2 notches(event.scroll.x - (vertical ? 0 : event.scroll.y), -event.scroll.y);
  SetOffset(glm::clamp(Offset() + notches * wheelStep, Vec2(0), Range()));
}

void ScrollRect::OnLateUpdate() {
  const float seconds = Clock::Delta();
  if (!content || seconds <= 0) return;
  Vec2 offset = Offset();
  if (motion->isDragged) {
    const Vec2 speed = (offset - motion->lastOffset) / seconds;
    motion->velocity =
        inertia ? glm::mix(motion->velocity, speed, Clamp01(seconds * speedSmoothing)) : Vec2(0);
  } else {
    for (const int axis : {0, 1})
      offset[axis] = AxisOf(axis).Coast(offset[axis], motion->velocity[axis], seconds);
    MoveTo(offset);
    offset = Offset();
  }
  if (std::exchange(motion->lastOffset, offset) != offset) onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::OnDisable() { motion = {.lastOffset = motion->lastOffset}; }
