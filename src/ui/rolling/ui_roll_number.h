#pragma once

#include <string>

#include "engine/canvas/text/text.h"
#include "foundation/text/string_tool.h"
#include "ui/rolling/rolling_value.h"

namespace OrvixUI {

/// Rolls the number in a label.
class UIRollNumber : public RollingValue {
 public:
  /// With `CUSTOMER` the label is left to the caller.
  using VALUE_TYPE = OrvixUtils::StringTool::VALUE_TYPE;

  static constexpr char REPLACE_STRING[] = "{{0}}";

  /// The own object's when unset.
  Ref<Text> textLabel;
  /// Puts "+" before the whole text while the value is not negative.
  bool showPlusSymbol = false;
  std::string formatTemplate = REPLACE_STRING;
  VALUE_TYPE valueType = VALUE_TYPE::INTEGER;

  static std::string Format(float value, VALUE_TYPE type);
  static std::string ParseTimer(float timer = 0, bool isFullTimer = true);

  /// Shows `shown` at once; `scrollEndEvent` follows.
  void ForceSetValue(float shown);

 protected:
  void Redraw() override;
  void OnWake() override;
};

/// Every label can show rich text, so only the name differs.
class UIRollNumberRich : public UIRollNumber {};

}  // namespace OrvixUI
