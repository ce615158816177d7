#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transient.h"
#include "engine/tween/tween.h"

/// Plays one of five ready-made effects on its object. The fading ones need a graphic there.
class PresetTween : public Component {
 public:
  enum class TweenType { PunchScale, PunchRotate, FadeInOut, FadeWave, JellyBounce };

  float duration = 0.3f;
  float power = 1;
  /// True while the effect plays.
  Transient<bool> isTween;
  TweenType type = TweenType::PunchScale;

  /// Does nothing while the effect plays. Disabling the component ends it.
  void RunTween();

 protected:
  virtual SceneObject& Target() const { return Object(); }
  /// Of `PunchScale`, for a power of 1.
  virtual float PunchSize() const;

  void OnStart() override;
  void OnDisable() override;

 private:
  Tween Play(SceneObject& target) const;

  /// The size that a punch starts from.
  Vec3 _scale{1};
};

namespace Qe {

/// The same on another object, with a stronger punch.
class UIButtonItem : public PresetTween {
 public:
  /// The own object when unset.
  Ref<SceneObject> trsTarget;

 protected:
  SceneObject& Target() const override { return trsTarget ? *trsTarget : Object(); }
  float PunchSize() const override { return 0.3f; }
};

}  // namespace Qe
