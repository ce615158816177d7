#pragma once

#include <map>
#include <string>

#include "engine/canvas/text/text.h"
#include "engine/scene/event.h"

namespace OrvixUI {

/// Counts a label down. The frame in which the time runs out is not drawn.
class UITextTimer : public Component {
 public:
  /// Whole seconds, the share that has passed, "hh:mm", "hh:mm:ss", "m:ss" and "hh:mm:ss:ms".
  enum class TIMER_TYPE { INTER, PERCENTAGE, TIMER_MINUTE, TIMER_SECOND, TIMER_MINUTE_SECOND, TIMER_MS };

  /// The own object's when unset.
  Ref<Text> textLabel;
  /// Never shown.
  std::string finishLabelString;
  TIMER_TYPE timeType = TIMER_TYPE::TIMER_SECOND;
  std::string timerTag;
  /// Seconds left, and in all.
  float timer = 0;
  float targetTimer = 9.9f;
  bool isPause = true;
  Event<> finishEvents;
  bool activeAtStart = false;
  /// Timers by tag, for a caller that keeps them; nothing here fills or reads it.
  static inline std::map<std::string, Ref<UITextTimer>> _timer_dics;

  /// An empty text keeps the one before.
  void StartTimer(float timeSecond, const std::string& finishText = {}, const std::string& tag = {});
  void StopTimer(bool forceTrigger = false);
  void OnFinishTimer() { finishEvents.Raise(); }

  /// The share that has passed.
  float getPercentage() const { return targetTimer > 0 ? Clamp01(1 - timer / targetTimer) : 1; }

  /// Among what is shown on and below the object.
  static Ref<UITextTimer> Find(const SceneObject& obj, const std::string& tag);

  /// The units are "min", "sec", "min-sec" and "ms". Days are dropped.
  static std::string ParseTimeStamp(float timeStamp, std::string_view timerUnit = "sec");

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  std::string TimeText() const;
};

}  // namespace OrvixUI
