#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transient.h"
#include "engine/tween/tween.h"

/// Brings its children in one after another, and sends them out in reverse order. The state in which a child
/// is first seen stays its rest state.
class UIGroupAnimate : public Component {
 public:
  enum class AnimateType { Fade, MoveCenterHorizontal, MoveCenterVertical, Scale, MoveBottomToTop };

  AnimateType animateType = AnimateType::Fade;
  bool isAutoStartAnimate = true;

  /// For each direction: the seconds that a child takes, its easing and its amount.
  float speedPopIn = 0.5f;
  Ease easePopIn = Ease::OutSine;
  float easeValuePopIn = 1;
  float speedPopOut = 0.5f;
  Ease easePopOut = Ease::OutSine;
  float easeValuePopOut = 1;

  /// Seconds between two children, and before the first.
  float offsetDelayTime = 0.1f;
  float delayTime = 0;

  void PopStart();

  /// Hides nothing afterwards.
  void PopEnd();

 protected:
  void OnStart() override;

 private:
  struct CacheState {
    Vec3 localPosition;
    Vec3 localAngles;
    Vec3 localScale;
    /// Not read.
    float alpha = 0;
  };

  /// Each gives the tweens that it started.
  std::vector<Tween> Enter(SceneObject& child, const CacheState& rest) const;
  std::vector<Tween> Leave(SceneObject& child) const;

  /// One child's size away from the middle of the group, along the axis of the movement.
  Vec3 Outward(const SceneObject& child) const;

  /// By the child's instance id, written out in decimal.
  Transient<std::map<std::string, CacheState>> _cacheDic;
};
