/*
 * Turns the step list into one sequence, in which each step's tween is appended or joined and the
 * callback comes last. An empty list calls back at once and gives 0. Start values are set while
 * the sequence is still being built, not as each step's turn comes.
 */
#include "ui/animation/ui_bhv_amn.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/canvas_tweens.h"

float UIBhvAmn::Act(Callback<> inCallback) {
  callback = std::move(inCallback);
  if (bhvItemArr.empty()) {
    callback();
    return 0;
  }
  // This reorders the list itself. Steps of equal priority keep their order, which matters because
  // a joined step runs with the one before it.
  std::ranges::stable_sort(bhvItemArr, {}, &UIBhvAmnItem::priority);
  const Sequence sequence = Tweens::NewSequence();
  float longest = 0;
  for (const UIBhvAmnItem& step : bhvItemArr) {
    // Appended steps of 1 and 2 seconds give 2, although the run takes 3.
    longest = std::max(longest, step.runTime);
    // Where several steps change the same property, the `from` of the last one is what shows
    // first.
    Pose(step, step.from);
    step.joinType == E_UIBhvAmn::Append ? sequence.Append(Play(step)) : sequence.Join(Play(step));
  }
  sequence.AppendCallback(this, [this] { callback(); });
  return longest;
}

void UIBhvAmn::Reset() {
  for (const UIBhvAmnItem& step : bhvItemArr) Pose(step, step.to);
}

void UIBhvAmn::Pose(const UIBhvAmnItem& step, Vec3 value) {
  switch (step.actionType) {
    case E_ActionType::Move:
      return step.isWorld ? Object().SetPosition(value) : Object().SetLocalPosition(value);
    case E_ActionType::Scale:
      return Object().SetLocalScale(value);
    case E_ActionType::Rotate:
      return step.isWorld ? Object().SetEuler(value) : Object().SetLocalEuler(value);
    case E_ActionType::Alpha:
      // Without an image, an alpha step leaves the object as it is.
      if (const auto image = Object().Get<Image>()) image->color.a = value.z;
  }
}

Tween UIBhvAmn::Play(const UIBhvAmnItem& step) {
  const Space space = step.isWorld ? Space::World : Space::Local;
  switch (step.actionType) {
    case E_ActionType::Move:
      return Tweens::Move(Object(), step.to, step.runTime, space);
    case E_ActionType::Scale:
      return Tweens::Scale(Object(), step.to, step.runTime);
    case E_ActionType::Rotate:
      return Tweens::Rotate(Object(), step.to, step.runTime, Turn::Added, space);
    case E_ActionType::Alpha:
      if (const auto image = Object().Get<Image>()) return Tweens::Fade(image, step.to.z, step.runTime);
  }
  // With nothing to change, the step still takes its time.
  return Tweens::NewSequence().AppendInterval(step.runTime);
}
