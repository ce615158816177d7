#include "ui/texts/ui_text_timer.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace OrvixUI {

void UITextTimer::StartTimer(float timeSecond, const std::string& finishText, const std::string& tag) {
  if (!tag.empty()) timerTag = tag;
  if (!finishText.empty()) finishLabelString = finishText;
  timer = targetTimer = timeSecond;
  isPause = false;
}

void UITextTimer::StopTimer(bool forceTrigger) {
  isPause = true;
  if (forceTrigger) OnFinishTimer();
}

Ref<UITextTimer> UITextTimer::Find(const SceneObject& obj, const std::string& tag) {
  for (const auto& found : obj.GetAllBelow<UITextTimer>()) {
    if (found->timerTag == tag) return found;
  }
  return {};
}

std::string UITextTimer::ParseTimeStamp(float timeStamp, std::string_view timerUnit) {
  const auto total = static_cast<std::int64_t>(std::floor(timeStamp * 1000.0));
  const int ms = total % 1000, ss = total / 1000 % 60, mm = total / 60'000 % 60, hh = total / 3'600'000 % 24;
  if (timerUnit == "min") return fmt::format("{:02}:{:02}", hh, mm);
  if (timerUnit == "min-sec") return fmt::format("{}:{:02}", hh * 60 + mm, ss);
  const std::string clock = fmt::format("{:02}:{:02}:{:02}", hh, mm, ss);
  return timerUnit == "ms" ? fmt::format("{}:{}{}", clock, ms < 100 ? "0" : "", ms) : clock;
}

void UITextTimer::OnWake() {
  if (!textLabel) textLabel = Object().Get<Text>();
  if (activeAtStart) StartTimer(targetTimer);
}

void UITextTimer::OnUpdate() {
  if (isPause) return;
  timer -= Clock::Delta();
  if (timer <= 0) return StopTimer(true);
  if (textLabel) textLabel->text = TimeText();
}

std::string UITextTimer::TimeText() const {
  switch (timeType) {
    case TIMER_TYPE::INTER:
      return fmt::format("{:.0f}", std::nearbyint(timer));
    case TIMER_TYPE::PERCENTAGE:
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
