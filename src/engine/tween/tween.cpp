/*
 * Implements the chainable calls on tween and sequence handles, which write their settings into
 * the `Timeline` behind them. A handle holds only a weak pointer, so each call locks it and does
 * nothing once the timeline is gone. Sequences are built on `Insert`, with `lastAppendTime`
 * marking where joined tweens go.
 */
#include "engine/tween/tween.h"

#include "engine/tween/timeline.h"

Tween Tween::Eased(Ease ease) const {
  if (const auto own = timeline.lock()) own->easing = [ease](float time) { return Evaluate(ease, time); };
  return *this;
}

Tween Tween::Eased(Curve curve) const {
  if (const auto own = timeline.lock()) {
    own->easing = [curve = std::move(curve)](float time) { return curve.Evaluate(time); };
  }
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  if (const auto own = timeline.lock()) own->delay = seconds;
  return *this;
}

Tween Tween::Loops(int passes, Repetition repetition) const {
  if (const auto own = timeline.lock()) {
    own->passes = passes;
    own->repetition = repetition;
  }
  return *this;
}

Tween Tween::Id(TweenId id) const {
  if (const auto own = timeline.lock()) own->id = std::move(id);
  return *this;
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> action) const {
  if (const auto own = timeline.lock()) own->onUpdate = {owner, std::move(action)};
  return *this;
}

Tween Tween::OnComplete(Owner owner, std::function<void()> action) const {
  if (const auto own = timeline.lock()) own->onComplete = {owner, std::move(action)};
  return *this;
}

bool Tween::IsPlaying() const {
  const auto own = timeline.lock();
  // A timeline that is over can linger until the next sweep of the list, so a successful lock is
  // not proof that it plays.
  return own && !own->isOver && !own->target.IsGone();
}

void Tween::Kill() const {
  // Only sets the flag and leaves the list alone, so a tween's own callback may call this.
  if (const auto own = timeline.lock()) own->isOver = true;
}

// The empty interval moves the mark to the current end, where `Join` inserts. After tweens of 1
// and 2 seconds the next starts at 3, and so does one joined to it.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto own = timeline.lock()) {
    // Marked before the sequence grows, so a tween joined after an interval starts together with
    // it.
    own->lastAppendTime = own->duration;
    own->duration += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(Owner owner, std::function<void()> action) const {
  // A callback is a timeline of no duration whose completion runs the action. As the owner is also
  // its target, losing the owner before that ends the whole sequence.
  const auto moment = Timeline::Start();
  moment->target = owner;
  moment->onComplete = {owner, std::move(action)};
  return Append(Tween(moment));
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto own = timeline.lock();
  return own ? Insert(own->lastAppendTime, tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  const auto own = timeline.lock();
  const auto child = tween.timeline.lock();
  // An expired handle on either side leaves the sequence unchanged.
  if (own && child) own->Nest(time, child);
  return *this;
}
