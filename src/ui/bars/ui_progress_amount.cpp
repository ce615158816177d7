/*
 * Lets `_progress` follow `progress` and draws both: the upper layer shows the smaller value, the
 * lower one the larger. The background is drawn after them from `progress` alone, and unlike the
 * layers it must be set.
 */
#include "ui/bars/ui_progress_amount.h"

#include "engine/core/clock.h"
#include "ui/bars/shown_progress.h"

namespace OrvixUI {

namespace {

constexpr float closeEnough = 0.01f;
constexpr float followRate = 2;
constexpr float blinksPerSecond = 2;
constexpr float calmingRate = 10;

}  // namespace

void UIProgressAmount::OnStart() {
  if (imageTop) imageTop->color = colorHeal;
  _progress = progress = ShownProgress(progress);
  DrawLayers();
}

void UIProgressAmount::OnUpdate() {
  progress = ShownProgress(progress);
  // Interpolation only ever approaches the target, so the last hundredth is skipped.
  const bool isClose = std::abs(progress - _progress) < closeEnough;
  _progress = isClose ? progress : std::lerp(_progress, progress, Clamp01(followRate * Clock::Delta()));
  DrawLayers();
  DrawDanger();
}

void UIProgressAmount::DrawLayers() {
  if (imageTop) imageTop->fillAmount = std::min(progress, _progress);
  if (!imageBottom) return;
  imageBottom->fillAmount = std::max(progress, _progress);
  imageBottom->color = progress >= _progress ? colorIncrease : colorReduce;
}

void UIProgressAmount::DrawDanger() {
  if (progress > dangerRange) {
    // Eases back from whatever colour the blinking left.
    imageBg->color = Mix(imageBg->color, colorBg, calmingRate * Clock::Delta());
    return;
  }
  _dangerFadeTime += blinksPerSecond * Clock::Delta();
  // A triangle wave: phase 0 gives the calm colour, 0.25 the halfway mix and 0.5 the full danger
  // colour. At two blinks a second, one cycle takes half a second.
  imageBg->color = Mix(colorBg, colorDanger, 1 - std::abs(2 * Repeat(_dangerFadeTime, 1) - 1));
}

}  // namespace OrvixUI
