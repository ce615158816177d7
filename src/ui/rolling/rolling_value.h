#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/transient.h"

namespace OrvixUI {

/// Eases a shown number toward a target. A new target is followed without starting over.
class RollingValue : public Component {
 public:
  float value = 0;
  float _targetValue = 0;
  /// The share of the remaining way that is covered in 1/60 s.
  float lerpValue = 0.1f;
  bool playAtStart = true;
  /// Seconds before a roll starts.
  float runWaitTimer = 0;

  bool isScrolling = false;
  Transient<bool> isDelayWait;

  /// Never raised.
  Event<> scrollStartEvent;
  Event<> scrollEndEvent;

  float targetValue() const { return _targetValue; }
  void SetTargetValue(float target) { ScrollTo(target); }
  void ScrollTo(float target);
  void Scroll();

  /// Shows the target at once, without `scrollEndEvent`.
  void Stop();

 protected:
  virtual void Redraw() = 0;

  void OnWake() override;
  void OnUpdate() override;
  bool OnMessage(const Message& message) override;

 private:
  void ActiveScroll();
};

}  // namespace OrvixUI
