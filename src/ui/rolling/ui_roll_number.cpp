/*
 * Writes the rolling value into a label: `Redraw` formats it by type, sets it into the template
 * and then adds the plus sign.
 */
#include "ui/rolling/ui_roll_number.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/scene_object.h"
#include "foundation/text/strings.h"

namespace OrvixUI {

namespace StringTool = OrvixUtils::StringTool;

namespace {

/// Plain digits up to seven of them, then "1.234568E+07". Adding 0 drops the sign of a negative zero.
std::string Whole(double value) { return fmt::format("{:.7G}", std::nearbyint(value) + 0.0); }

}  // namespace

std::string UIRollNumber::Format(float value, VALUE_TYPE type) {
  if (!std::isfinite(value)) return StringTool::Format(value, type);
  switch (type) {
    case VALUE_TYPE::INTEGER:
      // Halves go to the even neighbour in the default rounding mode: 2.5 shows "2" and 3.5 shows
      // "4".
      return Whole(value);
    case VALUE_TYPE::PERCENTAGE:
      return Whole(StringTool::Hundredfold(value)) + "%";
    case VALUE_TYPE::KMBT_FIXED2:
      return StringTool::ShortScale(value, "F1");
    default:
      return StringTool::Format(value, type);
  }
}

std::string UIRollNumber::ParseTimer(float timer, bool isFullTimer) {
  return StringTool::ParseTimer(timer, isFullTimer);
}

void UIRollNumber::ForceSetValue(float shown) {
  _targetValue = shown;
  Stop();
  // The value is on its target already, so the next update ends this roll and raises the event.
  Scroll();
}

void UIRollNumber::Redraw() {
  if (!textLabel || valueType == VALUE_TYPE::CUSTOMER) return;
  std::string text = Format(value, valueType);
  // A template without the placeholder is ignored and the bare number shown.
  if (formatTemplate.find(REPLACE_STRING) != std::string::npos) {
    text = Strings::ReplaceAll(formatTemplate, REPLACE_STRING, text);
  }
  textLabel->text = showPlusSymbol && value >= 0 ? "+" + text : text;
}

void UIRollNumber::OnWake() {
  // Must come before the base call, which may redraw at once.
  if (!textLabel) textLabel = Object().Get<Text>();
  RollingValue::OnWake();
}

}  // namespace OrvixUI
