#include "ui/bars/lagging_bars.h"

#include "engine/core/clock.h"

namespace OrvixUI {

void LaggingBar::ForceSetProgress(float value) {
  progress = _progress = value;
  SetFills(value, value);
}

void LaggingBar::OnValidate() {
  SetColors(false);
  ForceSetProgress(progress);
}

void LaggingBar::OnWake() {
  if (!startFillAnimate) ForceSetProgress(1);
}

void LaggingBar::OnUpdate() {
  _progress = std::lerp(_progress, progress, Clamp01(lerpSpeed * Clock::Delta()));
  SetColors(progress > _progress);
  SetFills(std::max(progress, _progress), std::min(progress, _progress));
}

void UIAmountLerpBar::SetFills(float change, float settled) {
  mColorBar1->fillAmount = Clamp01(change);
  mColorBar2->fillAmount = Clamp01(settled);
}

void UIAmountLerpBar::SetColors(bool isRising) {
  mColorBar1->color = isRising ? healColor : damageColor;
  mColorBar2->color = baseColor;
}

void UISliceLerpBar::SetFills(float change, float settled) {
  mBar1->SetProgress(change);
  mBar2->SetProgress(settled);
}

void UISliceLerpBar::SetColors(bool isRising) {
  mBar1->Object().Get<Image>()->color = isRising ? increseColor : decreaseColor;
  mBar2->Object().Get<Image>()->color = baseColor;
}

}  // namespace OrvixUI
