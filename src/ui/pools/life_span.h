#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace OrvixBehaviour {

/// Counts `lifeTime` down from `lifeTimeMax`, again and again.
class LifeSpan : public Component {
 public:
  float lifeTime = 1;
  float lifeTimeMax = 1;

 protected:
  void OnStart() override { lifeTime = lifeTimeMax; }

  /// Takes this frame's time off. True, with a fresh span, in a frame that starts with none left.
  bool RunsOut();
};

/// Hands its object to the nearest pool above when its time is up, or destroys it when there is none. A span
/// of 0 never ends.
class BhvEasyRecycle : public LifeSpan {
 public:
  /// -1 keeps the span.
  void ResetLifeTime(float timer = -1);
  void CheckRecovery();

 protected:
  void OnUpdate() override;
};

/// Destroys or hides its object when its time is up.
class BhvLifeTime : public LifeSpan {
 public:
  enum class DestoryMode { Destory, Hide };

  Event<> onLifeTimeEnd;
  DestoryMode destoryMode = DestoryMode::Destory;

  void ResetLifeTime() { lifeTime = lifeTimeMax; }

 protected:
  void OnUpdate() override;
};

}  // namespace OrvixBehaviour
