/*
 * Runs a countdown that rewrites its label each frame and raises an event at the end. StartTimer
 * fills timer and targetTimer and clears isPause, the one switch that OnUpdate obeys. While time
 * is left, OnUpdate has TimeText word it by timeType, mostly through ParseTimeStamp, which needs
 * no timer and can be called on its own. At zero or below, StopTimer pauses the countdown and
 * raises finishEvents.
 */
#include "ui/texts/ui_text_timer.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/number_text.h"

namespace OrvixUI {

void UITextTimer::StartTimer(float timeSecond, const std::string& finishText, const std::string& tag) {
  if (!tag.empty()) timerTag = tag;
  if (!finishText.empty()) finishLabelString = finishText;
  timer = targetTimer = timeSecond;
  isPause = false;
}

void UITextTimer::StopTimer(bool forceTrigger) {
  // Paused before the event, so that a listener can call StartTimer and have the new countdown go
  // on.
  isPause = true;
  if (forceTrigger) OnFinishTimer();
}

// The first match wins when several timers share a tag; an empty tag finds a timer that has none.
Ref<UITextTimer> UITextTimer::Find(const SceneObject& obj, const std::string& tag) {
  for (const auto& found : obj.GetAllBelow<UITextTimer>()) {
    if (found->timerTag == tag) return found;
  }
  return {};
}

std::string UITextTimer::ParseTimeStamp(float timeStamp, std::string_view timerUnit) {
  if (!std::isfinite(timeStamp)) return NumberText::Format(timeStamp);
  // Adding 0 drops the sign of a negative zero, which would read "-0:-0".
  timeStamp += 0.0f;
  // In single precision, in which 0.005 s are 5 ms and not a hair less; in double for a time so long that
  // its milliseconds would be infinite in single.
  const float total = timeStamp * 1000;
  const bool isSingle = std::isfinite(total);
  const double t = isSingle ? total / 1000 : timeStamp;
  const double ms =
      isSingle ? std::floor(std::fmod(total, 1000.0f)) : std::floor(std::fmod(t * 1000, 1000.0));
  const double ss = std::floor(std::fmod(t, 60.0));
  const double mm = std::floor(std::fmod(t / 60.0, 60.0));
  const double hh = std::floor(std::fmod(t / 3600.0, 24.0));
  // 3661.5 s gives hh 1, mm 1, ss 1 and ms 500: "01:01" here, "61:01" for "min-sec",
  // "01:01:01:500" for "ms". Any unit not named here reads as "sec".
  if (timerUnit == "min") return fmt::format("{:02.0f}:{:02.0f}", hh, mm);
  if (timerUnit == "min-sec") return fmt::format("{:.0f}:{:02.0f}", hh * 60 + mm, ss);
  const std::string clock = fmt::format("{:02.0f}:{:02.0f}:{:02.0f}", hh, mm, ss);
  return timerUnit == "ms" ? fmt::format("{}:{}{:.0f}", clock, ms < 100 ? "0" : "", ms) : clock;
}

void UITextTimer::OnWake() {
  if (!textLabel) textLabel = Object().Get<Text>();
  // Without texts, so that the tag and the finish text set beforehand stay.
  if (activeAtStart) StartTimer(targetTimer);
}

void UITextTimer::OnUpdate() {
  if (isPause) return;
  timer -= Clock::Delta();
  // Returns before the label is written, which therefore keeps the text of the frame before.
  if (timer <= 0) return StopTimer(true);
  if (textLabel) textLabel->text = TimeText();
}

std::string UITextTimer::TimeText() const {
  if (!std::isfinite(timer)) return NumberText::Format(timer);
  switch (timeType) {
    case TIMER_TYPE::INTER:
      return fmt::format("{:.0f}", std::nearbyint(timer));
    case TIMER_TYPE::PERCENTAGE:
      // Rounded down, so that 99.9 % still reads "99%" and 100 does not show early.
      return fmt::format("{:.0f}%", std::floor(getPercentage() * 100));
    case TIMER_TYPE::TIMER_MINUTE:
      return ParseTimeStamp(timer, "min");
    case TIMER_TYPE::TIMER_SECOND:
      return ParseTimeStamp(timer, "sec");
    case TIMER_TYPE::TIMER_MINUTE_SECOND:
      return ParseTimeStamp(timer, "min-sec");
    case TIMER_TYPE::TIMER_MS:
      return ParseTimeStamp(timer, "ms");
  }
  return {};
}

}  // namespace OrvixUI
