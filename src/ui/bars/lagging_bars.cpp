/*
 * Keeps two values: `progress`, the target, and `_progress`, which follows it. The larger fills
 * the change layer and the smaller the settled one. After a loss the settled layer drops at once
 * and the change layer shrinks after it; after a gain the change layer jumps ahead and the settled
 * one grows into it.
 */
#include "ui/bars/lagging_bars.h"

#include "engine/core/clock.h"
#include "ui/bars/shown_progress.h"

namespace OrvixUI {

void LaggingBar::ForceSetProgress(float value) {
  progress = _progress = ShownProgress(value);
  SetFills(progress, progress);
}

void LaggingBar::OnValidate() {
  SettledImage().color = baseColor;
  ForceSetProgress(progress);
}

void LaggingBar::OnWake() {
  // Otherwise `_progress` stays at 0 and the updates raise it to `progress`.
  if (!startFillAnimate) ForceSetProgress(1);
}

void LaggingBar::OnUpdate() {
  progress = ShownProgress(progress);
  // A speed of 2 closes a fifth of the gap in a frame of 0.1 seconds. The clamp keeps a long frame
  // from overshooting.
  _progress = std::lerp(_progress, progress, Clamp01(lerpSpeed * Clock::Delta()));
  ChangeImage().color = ChangeColor(progress > _progress);
  SettledImage().color = baseColor;
  SetFills(std::max(progress, _progress), std::min(progress, _progress));
}

void UIAmountLerpBar::SetFills(float change, float settled) {
  mColorBar1->fillAmount = Clamp01(change);
  mColorBar2->fillAmount = Clamp01(settled);
}

void UISliceLerpBar::SetFills(float change, float settled) {
  mBar1->SetProgress(change);
  mBar2->SetProgress(settled);
}

Image& UISliceLerpBar::ChangeImage() {
  if (!mImageBar1) mImageBar1 = mBar1->Object().Get<Image>();
  return *mImageBar1;
}

Image& UISliceLerpBar::SettledImage() {
  if (!mImageBar2) mImageBar2 = mBar2->Object().Get<Image>();
  return *mImageBar2;
}

}  // namespace OrvixUI
