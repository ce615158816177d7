/*
 * Draws one dot per page and punches the one just selected. Clones are made before the base `Init`
 * runs, so that they too get a click listener and their first look.
 */
#include "ui/tabs/ui_page_handle.h"

#include "engine/canvas/graphic.h"
#include "engine/tween/tweens.h"
#include "ui/layout/children.h"

namespace OrvixUI {

namespace {

constexpr float restingAlpha = 0.6f;
constexpr float punch = 0.1f;
constexpr float punchSeconds = 0.5f;

}  // namespace

void UIPageHandle::Init(int /*page*/, int pageMax) {
  const int firstClone = Object().ChildCount();
  Children::CloneFirstUpTo(Object(), pageMax);
  // Only the new clones are turned upright; earlier dots keep their rotation.
  for (int i = firstClone; i < Object().ChildCount(); ++i) Object().Child(i).SetLocalEuler({});
  Children::ShowFirst(Object(), pageMax);
  Init();
}

void UIPageHandle::OnButtonDown(int index) {
  // The base class allows an index equal to the child count, which has no dot.
  if (index >= Object().ChildCount()) return;
  // A punch on top of another would come to rest at the size at which it found the dot.
  if (lastPunch->tween.IsPlaying() && lastPunch->dot) lastPunch->dot->SetLocalScale(lastPunch->restScale);
  lastPunch->tween.Kill();

  SceneObject& dot = Object().Child(index);
  lastPunch = {Tweens::PunchScale(dot, Vec3(punch), punchSeconds), dot, dot.LocalScale()};
}

void UIPageHandle::UpdateTabState(SceneObject& handle, bool selected) {
  // A dot with children is tinted on its first child, otherwise on itself.
  const SceneObject& face = handle.ChildCount() > 0 ? handle.Child(0) : handle;
  if (const auto graphic = face.Get<Graphic>()) graphic->color = {1, 1, 1, selected ? 1 : restingAlpha};
}

}  // namespace OrvixUI
