/*
 * Plays tweens and sequences as trees of timelines. `AdvanceAll` adds the frame's seconds to each
 * root, and `Seek` derives the current pass from the total time. `PlayPass` then poses the target
 * and hands the position down to the nested children. `Show` and `Rewind` repose without
 * callbacks, for backward passes and for restarts.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/forever.h"

namespace {

struct Playing {
  std::vector<std::shared_ptr<Timeline>> timelines;
};

}  // namespace

std::shared_ptr<Timeline> Timeline::Start() {
  return Forever<Playing>().timelines.emplace_back(std::make_shared<Timeline>());
}

void Timeline::AdvanceAll(float seconds) {
  auto& timelines = Forever<Playing>().timelines;
  // By index, because callbacks start further tweens; those wait for the next frame.
  for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
    // Refers to the timeline itself and not to its slot, since a callback that starts a tween may
    // reallocate the list.
    Timeline& timeline = *timelines[i];
    if (timeline.isNested || timeline.isOver) continue;
    timeline.elapsed += seconds;
    // Stays false if a callback throws, which ends this timeline alone.
    bool goesOn = false;
    Errors::Guard({"a tween"}, [&] { goesOn = timeline.Seek(timeline.elapsed, timeline); });
    if (!goesOn) timeline.isOver = true;
  }
  std::erase_if(timelines, [](const auto& timeline) { return timeline->isNested || timeline->isOver; });
}

void Timeline::KillAll(const TweenId& id) {
  // An empty id equals that of every timeline without one, so it would end them all.
  if (id == TweenId()) return;
  for (const auto& timeline : Forever<Playing>().timelines) {
    if (!timeline->isNested && timeline->id == id) timeline->isOver = true;
  }
}

int Timeline::PlayingCount() {
  const auto plays = [](const auto& timeline) { return !timeline->isNested && !timeline->isOver; };
  return static_cast<int>(std::ranges::count_if(Forever<Playing>().timelines, plays));
}

void Timeline::Nest(float time, std::shared_ptr<Timeline> child) {
  child->isNested = true;
  // An endless child counts as one pass. A child at 2 with delay 0.5, duration 1 and three passes
  // extends the parent to at least 5.5.
  duration = std::max(duration, time + static_cast<float>(child->Length()));
  // In order of beginning, so that each reads its start value after those before it have had their turn.
  const auto beginning = [](const Nested& entry) { return entry.time + entry.timeline->delay; };
  const auto place = std::ranges::upper_bound(nested, double{time} + child->delay, {}, beginning);
  nested.insert(place, {time, std::move(child)});
}

bool Timeline::Seek(double time, const Timeline& root) {
  // False travels up through `PlayPass` to the root, so a lost target ends the whole sequence.
  if (target.IsGone()) return false;
  time -= delay;
  if (time < -Deadline::slack) return true;
  // The start value is read once the delay has passed, and later passes reuse it.
  if (!std::exchange(hasBegun, true) && begin) poser = begin();

  const auto passIsThrough = [&] { return time >= (pass + 1.0) * duration - Deadline::slack; };
  const auto isLastPass = [&] { return duration <= 0 || (passes != Tween::endless && pass + 1 >= passes); };
  // A long frame may cover several passes, and each is played to its end so that no child is
  // skipped. With duration 1, four passes and time 2.5, two run in full and the third stands at
  // 0.5. A zero duration counts as the last pass, or this would never finish.
  while (passIsThrough() && !isLastPass()) {
    if (!PlayPass(duration, root)) return false;
    ++pass;
    if (!IsBackward()) Rewind();
  }
  const bool completes = passIsThrough();
  if (!PlayPass(completes ? duration : time - static_cast<double>(pass) * duration, root)) return false;
  onUpdate();
  // `onUpdate` may have killed the root, and then nothing completes. `isOver` is set first, so
  // `onComplete` already finds the tween no longer playing.
  if (completes && !root.isOver) {
    isOver = true;
    onComplete();
  }
  return true;
}

bool Timeline::PlayPass(double position, const Timeline& root) {
  if (IsBackward()) {
    // Children are only shown on the way back, so their callbacks stay silent.
    Show(duration - position);
    return true;
  }
  if (poser) Show(position);
  for (const auto& [time, child] : nested) {
    if (!child->isOver && !child->Seek(position - time, root)) return false;
    if (root.isOver) return false;
  }
  return true;
}

void Timeline::Show(double position) const {
  if (!hasBegun || target.IsGone()) return;
  // Without a duration there is no way to cover, so the pose goes straight to the end.
  if (poser) poser(easing(duration > 0 ? static_cast<float>(std::clamp(position / duration, 0.0, 1.0)) : 1));
  // Those that lie ahead go back to their starts, latest first; the one under way has the last word.
  for (const auto& [time, child] : nested | std::views::reverse) {
    const double inChild = position - time - child->delay;
    if (inChild < child->duration) child->Show(inChild);
  }
}

void Timeline::Rewind() {
  Show(0);
  for (const auto& [time, child] : nested | std::views::reverse) {
    // Lets the child play again in the next pass. `hasBegun` and `poser` stay, so it starts from
    // the same value as before.
    child->isOver = false;
    child->pass = 0;
    child->Rewind();
  }
}
