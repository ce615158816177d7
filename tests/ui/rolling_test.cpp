/*
 * Checks how rolling numbers are written and how they move. The format tests call the static
 * Format directly and compare its text with fixed strings or with the number that the string tools
 * write. The fixture tests set a target on a component, let frames pass and read the label, with a
 * counter for the end event. The last test sends the same motion to a slider instead of a text.
 */
#include <cmath>
#include <limits>

#include "engine/canvas/controls/slider.h"
#include "foundation/text/number_text.h"
#include "foundation/text/string_tool.h"
#include "ui/rolling/ui_roll_custom.h"
#include "ui/rolling/ui_roll_number.h"
#include "ui_fixture.h"

namespace {

using namespace OrvixUI;
using enum UIRollNumber::VALUE_TYPE;

// The fixture owns its callback, so that it cannot be reached once the fixture is gone.
struct Rolling : UiFixture, Referable {
  Rolling() {
    // The counter is attached before a test starts its own roll, and Stop leaves none in progress,
    // so ends counts from zero.
    roll.scrollEndEvent.Add(this, [this] { ++ends; });
    roll.Stop();
  }

  Text& label = root.AddChild("label").Add<Text>();
  UIRollNumber& roll = label.Object().Add<UIRollNumber>();
  int ends = 0;
};

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 12.5 % gives 12. Integers keep
// seven significant digits, so 12345678 turns to an exponent. The short units start at 9999, which
// already rounds to 10.0K, and leave negative numbers in full.
TEST(RollFormats, WriteEachKindOfNumber) {
  const std::tuple<UIRollNumber::VALUE_TYPE, float, const char*> cases[] = {
      {INTEGER, 2.5f, "2"},
      {INTEGER, 3.5f, "4"},
      {INTEGER, -0.2f, "0"},
      {INTEGER, 9999999, "9999999"},
      {INTEGER, 12345678, "1.234568E+07"},
      {PERCENTAGE, 0.125f, "12%"},
      {FIXED_2, 1.5f, "1.50"},
      {TIMER, 3725, "62:05"},
      {TIMER_FULL, 3725, "1:02:05"},
      {THOUSAND_SEPARATOR, 12345, "12,345"},
      {KMBT_FIXED2, 9998, "9998"},
      {KMBT_FIXED2, 9999, "10.0K"},
      {KMBT_FIXED2, -50000, "-50000"},
      {KMBT_FIXED2, 1e12f, "1.0T"},
      {KMBT_FIXED2, 1.5e15f, "1.5E15"},
      {KMBT_FIXED2, 1e20f, "1.0E20"},
      {KMBT_FIXED2, std::numeric_limits<float>::max(), "MAX"}};
  for (const auto& [type, value, text] : cases) EXPECT_EQ(UIRollNumber::Format(value, type), text);

  for (const auto& [value, text] :
       {std::pair{NAN, "NaN"}, {INFINITY, "Infinity"}, {-INFINITY, "-Infinity"}}) {
    // No percent sign, unit or colon may be attached to these words, whatever the format.
    for (const auto type : {INTEGER, PERCENTAGE, KMBT_FIXED2, FIXED_1, TIMER})
      EXPECT_EQ(UIRollNumber::Format(value, type), text) << static_cast<int>(type);
  }
}

// The number a text shows, with its group separators and its unit left out; NaN when it shows none.
double Shown(std::string text) {
  std::erase(text, ',');
  // Percentages stay a hundred times too large here. That does no harm, because both texts
  // compared are read in the same way.
  if (text.ends_with('%')) text.pop_back();
  return NumberText::TryParse<double>(text).value_or(NAN);
}

// The rolling numbers write some numbers in another form than the string tools, but never another number.
TEST(RollFormats, ReadEveryFiniteValueAsTheNumberTheStringToolsRead) {
  constexpr float largest = std::numeric_limits<float>::max();
  for (const float value : {1e37f, -1e37f, largest, -largest, 1e-45f, 0.125f, 2.5f}) {
    for (const auto type : {INTEGER, FIXED_2, PERCENTAGE, THOUSAND_SEPARATOR, FIXED_1}) {
      // The cast relies on both enums giving a format the same numeric value.
      const auto kind = static_cast<OrvixUtils::StringTool::VALUE_TYPE>(type);
      const double rolled = Shown(UIRollNumber::Format(value, type));
      const double tooled = Shown(OrvixUtils::StringTool::Format(value, kind));
      EXPECT_TRUE(std::isfinite(rolled) && std::isfinite(tooled))
          << value << " in format " << static_cast<int>(type);
      // The tolerance is relative. Where the tools' text reads 0, as for 1e-45 with two decimals,
      // it shrinks to 0 and both must agree exactly.
      EXPECT_NEAR(rolled, tooled, std::abs(tooled) * 1e-6)
          << value << " in format " << static_cast<int>(type);
    }
  }
  // 1e37 times 100 is beyond the largest float, about 3.4e38, so the percentage has to be computed
  // in a wider type to stay finite.
  EXPECT_EQ(UIRollNumber::Format(1e37f, PERCENTAGE), "1E+39%");
}

TEST_F(Rolling, CoversATenthOfTheWayEachFrameAndEndsOnTheTarget) {
  roll.SetTargetValue(100);
  // Each frame takes a tenth of what is left: 10, then 10 + 9 = 19, then 19 + 8.1 = 27.1, shown as
  // 27.
  for (const char* text : {"10", "19", "27"}) {
    RunFrames();
    EXPECT_EQ(label.text, text);
  }
  RunFor(3);
  EXPECT_EQ(ends, 1);

  // Floats near 5000000 lie 0.5 apart, so a tenth of a last gap of 1 would round away. The roll
  // must still land on the target and report its end.
  roll.SetTargetValue(5000000);
  RunFor(5);
  EXPECT_EQ(label.text, "5000000");
  EXPECT_EQ(ends, 2);

  roll.valueType = TIMER;
  roll.ForceSetValue(0);
  roll.SetTargetValue(60);
  RunFor(3);
  EXPECT_EQ(label.text, "01:00");
}

TEST_F(Rolling, WaitsBeforeItStartsAndStopCallsThatOff) {
  roll.runWaitTimer = 1;
  roll.showPlusSymbol = true;
  roll.formatTemplate = "x{{0}}!";
  roll.ScrollTo(5);
  RunFor(0.9);
  EXPECT_EQ(roll.value, 0);
  roll.Stop();
  RunFor(1);
  // Stop during the wait shows the target at once without raising the end event. The plus sign
  // stands before the whole template, not before the number.
  EXPECT_EQ(label.text, "+x5!");
  EXPECT_EQ(ends, 0);

  roll.ScrollTo(-5);
  const auto clone = roll.Object().Instantiate(root).Get<Text>();
  RunFor(3);
  EXPECT_EQ(label.text, "x-5!");
  EXPECT_EQ(clone->text, "x-5!") << "a clone made during the wait rolls too";
}

TEST_F(Rolling, DrivesASlider) {
  auto& slider = root.AddChild("slider").Add<Slider>();
  auto& custom = slider.Object().Add<UIRollCustom>();
  custom.compType = UIRollCustom::ComponentType::Slider;
  custom.ScrollTo(1);
  RunFrames(2);
  // Two frames towards 1: 0.1, then 0.1 + 0.09 = 0.19.
  EXPECT_NEAR(slider.Value(), 0.19f, 1e-4);
}

}  // namespace
