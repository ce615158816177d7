#include "ui/effects/ui_group_fade.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace OrvixUI {

namespace {

/// False when the phase is over. A span that is no number has no time in it, and would hold the fade for
/// good.
bool Spend(float& spent, float span) {
  if (span == 0 || !(spent <= span)) return false;
  spent += Clock::Delta();
  return true;
}

}  // namespace

void UIGroupFade::StartFade(float inSeconds, float waitSeconds, float outSeconds, bool start) {
  fadeIn = inSeconds;
  fadeWait = waitSeconds;
  fadeOut = outSeconds;
  _fadeIn = _fadeWait = _fadeOut = 0;
  SetAlpha(fadeIn == 0 ? 1 : 0);
  isFading = start;
}

void UIGroupFade::Restart() {
  _fadeWait = _fadeOut = 0;
  isFading = true;
}

void UIGroupFade::FadeOut() {
  Restart();
  _fadeWait = fadeWait;
}

void UIGroupFade::OnUpdate() {
  if (!isFading) return;
  if (Spend(_fadeIn, fadeIn)) return SetAlpha(glm::smoothstep(0.0f, fadeIn, _fadeIn));
  if (Spend(_fadeWait, fadeWait)) return SetAlpha(1);
  if (Spend(_fadeOut, fadeOut)) return SetAlpha(1 - glm::smoothstep(0.0f, fadeOut, _fadeOut));
  isFading = false;
  onFadeOut.Raise();
  // The listener may have destroyed the group, or started the next fade.
  if (canvasGroup && !isFading) SetAlpha(0);
}

void UIGroupFade::SetAlpha(float alpha) {
  if (!canvasGroup) canvasGroup = Object().GetOrAdd<CanvasGroup>();
  canvasGroup->alpha = alpha;
}

}  // namespace OrvixUI
