/*
 * Builds the chosen effect as a tween and guards it with `isTween`, which is set once the tween
 * exists and cleared when it completes. The tween carries the target as its id, and disabling the
 * component kills it by that target. The scale read at the start is the one that each plain punch
 * begins from.
 */
#include "ui/animation/preset_tween.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/canvas_tweens.h"
#include "ui/timing/seconds.h"

namespace {

using OrvixUI::Seconds;

constexpr float punchDegrees = 30;
constexpr float plainPunch = 0.1f;
constexpr float jellyStepShare = 0.33f;

Tween FadeTwice(const SceneObject& target, float first, float second, float duration) {
  const auto graphic = target.Get<Graphic>();
  const Tween there = Tweens::Fade(graphic, first, duration / 2);
  return Tweens::NewSequence().Append(there).Append(Tweens::Fade(graphic, second, duration / 2));
}

Tween Jelly(SceneObject& target, float power, float duration) {
  Sequence bounce = Tweens::NewSequence();
  // Each step takes 0.33 of the duration, so three fill nearly all of it. A power of 1 stretches
  // to (1.1, 0.9, 1), swings back to (0.9, 1.05, 1) and settles at 1.
  for (const Vec3 squash : {Vec3(0.1f, -0.1f, 0), Vec3(-0.1f, 0.05f, 0), Vec3(0)}) {
    bounce.Append(Tweens::Scale(target, 1.0f + squash * power, duration * jellyStepShare));
  }
  return bounce;
}

}  // namespace

void PresetTween::RunTween() {
  if (*isTween) return;
  Play(Target()).Id(Target()).OnComplete(this, [this] { isTween = false; });
  isTween = true;
}

void PresetTween::OnStart() { _scale = Target().LocalScale(); }

void PresetTween::OnDisable() {
  Tweens::Kill(Target());
  // Cleared here too, so that the effect can run again once the component is enabled.
  isTween = false;
}

Tween PresetTween::Play(SceneObject& target) const {
  // Without a number of seconds the effect would never end, and never play again.
  const float seconds = Seconds(duration);
  switch (type) {
    case TweenType::PunchRotate:
      return Tweens::PunchRotation(target, {0, 0, punchDegrees * power}, seconds);
    case TweenType::FadeInOut:
      // A power of 0.3 dips to an alpha of 0.7 and returns; from 1 up it dips to 0.
      return FadeTwice(target, Clamp01(1 - power), 1, seconds);
    case TweenType::FadeWave:
      // Grows from nothing to 1 + power while the fades run, and ends invisible at that size.
      target.SetLocalScale(0);
      return Tweens::NewSequence()
          .Append(FadeTwice(target, 1, 0, seconds))
          .Join(Tweens::Scale(target, 1 + power, seconds));
    case TweenType::JellyBounce:
      return Jelly(target, power, seconds);
    default: {
      // Only a chosen punch is made stronger; any other type falls back to the plain one.
      const float size = type == TweenType::PunchScale ? PunchSize() : plainPunch;
      target.SetLocalScale(_scale);
      return Tweens::PunchScale(target, Vec3(size * power), seconds);
    }
  }
}

float PresetTween::PunchSize() const { return plainPunch; }
