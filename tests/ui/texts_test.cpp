/*
 * Checks the components that write or rearrange a label's text: timers, typewriters, letter
 * spacing, counters, loading dots and a ticker. Pure functions and the Typewriter class are tested
 * directly with tables of input and expected text. The components are added to the fixture's
 * label, given time through RunFor and judged by what the label or its children then show.
 * Callbacks count endings and changes to catch repeated reports.
 */
#include <cmath>
#include <limits>

#include "engine/tween/timeline.h"
#include "ui/texts/ui_horse_race_lamp.h"
#include "ui/texts/ui_input_counter.h"
#include "ui/texts/ui_loading_dot.h"
#include "ui/texts/ui_text_spacing.h"
#include "ui/texts/ui_text_timer.h"
#include "ui/texts/ui_text_type.h"
#include "ui_fixture.h"

namespace {

using namespace OrvixUI;
using testing::ElementsAre;

struct Texts : UiFixture {
  SceneObject& object = root.AddChild("label");
  Text& label = object.Add<Text>();
};

TEST_F(Texts, TimerCountsDownInItsFormat) {
  // 3661.5 seconds are 1 hour, 1 minute and 1.5 seconds. The unit "min-sec" does not carry minutes
  // into hours, hence 61:01.
  for (const auto& [unit, text] :
       {std::pair{"ms", "01:01:01:500"}, {"min-sec", "61:01"}, {"min", "01:01"}, {"sec", "01:01:01"}}) {
    EXPECT_EQ(UITextTimer::ParseTimeStamp(3661.5f, unit), text);
  }
  // Milliseconds are padded to two digits, not three, so 5 reads as 05. The pattern in the next
  // test allows two or three digits for this reason.
  EXPECT_EQ(UITextTimer::ParseTimeStamp(0.005f, "ms"), "00:00:00:05");

  auto& timer = object.Add<UITextTimer>();
  int ends = 0;
  timer.finishEvents.Add({}, [&] { ++ends; });
  timer.timeType = UITextTimer::TIMER_TYPE::PERCENTAGE;
  timer.StartTimer(3, "", "round");
  EXPECT_EQ(UITextTimer::Find(root, "round"), timer);
  RunFor(1);
  // The percentage is the share that has passed, 1 of 3 seconds, not the share that is left.
  EXPECT_EQ(label.text, "33%");
  RunFor(3);
  EXPECT_EQ(ends, 1);
}

TEST_F(Texts, TimerReadsEveryFiniteTimeAsATimeAndNoTimeAsTheNumberFormatsDo) {
  const std::pair<const char*, const char*> units[] = {{"ms", "[0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{2,3}"},
                                                       {"min", "[0-9]{2}:[0-9]{2}"},
                                                       {"min-sec", "[0-9]+:[0-9]{2}"},
                                                       {"sec", "[0-9]{2}:[0-9]{2}:[0-9]{2}"}};
  for (const auto& [unit, pattern] : units) {
    // The two large times exceed the range of 64-bit integers when taken as seconds, and negative
    // zero must not bring a minus sign into the text.
    for (const float time : {1e36f, std::numeric_limits<float>::max(), -0.0f})
      EXPECT_THAT(UITextTimer::ParseTimeStamp(time, unit), testing::MatchesRegex(pattern)) << time;
    for (const auto& [time, text] : {std::pair{NAN, "NaN"}, {INFINITY, "Infinity"}, {-INFINITY, "-Infinity"}})
      EXPECT_EQ(UITextTimer::ParseTimeStamp(time, unit), text);
  }

  auto& timer = object.Add<UITextTimer>();
  timer.timeType = UITextTimer::TIMER_TYPE::INTER;
  // The same word has to come through the running component, not just through the static function.
  timer.StartTimer(INFINITY);
  RunFrames();
  EXPECT_EQ(label.text, "Infinity");
}

// A step adds one character, however many bytes it has in UTF-8. Tags are never shown in part:
// those open at the current position are closed in the shown text, even if the input never closes
// them. An unfinished speed tag at the end is dropped, whereas a lone bracket is typed as ordinary
// text.
TEST(Typewriter, StepsByCharacterAndKeepsTagsWhole) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"я好", {"я", "я好"}},
      {"<b>a<i>b</i></b>c", {"<b>a</b>", "<b>a<i>b</i></b>", "<b>a<i>b</i></b>c"}},
      {"<size=9>a</size>", {"<size=9>a</size>"}},
      {"<color=#ff0000ff>a", {"<color=#ff0000ff></color>", "<color=#ff0000ff>a</color>"}},
      {"[ff0000]a[speed=", {"[ff0000]a"}},
      {"[<", {"[", "[<"}}};
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> steps;
    // TypeNext returns false when nothing is left to show, which ends the loop before another step
    // is recorded.
    for (Typewriter typewriter(text, 1); typewriter.TypeNext();) steps.push_back(typewriter.Shown());
    EXPECT_EQ(steps, expected);
  }
  Typewriter notAColour("<color=#00gg00ff>", 1);
  notAColour.TypeNext();
  EXPECT_EQ(notAColour.Shown(), "<") << "a colour has eight hex digits";
}

TEST_F(Texts, TheGivenTextIsTypedAtItsSpeedsAndCanBeSkipped) {
  label.text = "old";
  int ends = 0;
  UITextTypeUtility::TypeText(label, "a[speed=0.5]bcd", 0.05f, {{}, [&] { ++ends; }});
  // The first letter appears within the call, before any frame runs, and the old text is gone.
  EXPECT_EQ(label.text, "a");
  // At 0.05 seconds a letter, all four would be out by now. The speed tag slows the typing and
  // never appears in the label.
  RunFor(0.5);
  EXPECT_EQ(label.text, "ab");
  RunFor(0.1);
  EXPECT_EQ(label.text, "abc");
  UITextTypeUtility::SkipTypeText(label);
  // The extra time would reveal a second call of the end action, from the skip and from the typing
  // it cut short.
  RunFor(2);
  EXPECT_EQ(label.text, "abcd");
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(UITextTypeUtility::IsSkipable(label));

  UITextTypeUtility::TypeText(label, "hidden midway");
  EXPECT_TRUE(UITextTypeUtility::IsSkipable(label));
  // Deactivating the label ends its typing, so there is nothing left to skip.
  object.SetActive(false);
  EXPECT_FALSE(UITextTypeUtility::IsSkipable(label));
}

TEST_F(Texts, ALabelTypesItsOwnTextAsItWakes) {
  label.text = "hi";
  object.Add<UITextType>();
  // The component takes the text over and empties the label as it wakes, before the first frame.
  EXPECT_EQ(label.text, "");
  RunFor(0.3);
  EXPECT_EQ(label.text, "hi");
}

TEST_F(Texts, SpacingSpreadsEachLineFromItsAlignedSide) {
  label.text = "я好a\nbc";
  label.wrap = false;
  auto& spacing = object.Add<UITextSpacing>();
  spacing.Spacing = 10;
  // With n glyphs in a line, glyph i moves by 10i on the left, by 10(i - (n - 1) / 2) in the
  // centre and by 10(i - (n - 1)) on the right. The last glyph of the first line, i = 2 of 3, thus
  // moves by 20, 10 and 0. The line break has no glyph, so index 3 is the "b".
  const std::pair<Anchor, std::vector<float>> cases[] = {{Anchor::Left, {0, 10, 20, 0, 10}},
                                                         {Anchor::Top, {-10, 0, 10, -5, 5}},
                                                         {Anchor::Right, {-20, -10, 0, -10, 0}}};
  for (const auto& [alignment, shifts] : cases) {
    label.alignment = alignment;
    // MoveGlyphs works on this copy, so the label's own glyphs stay available as the unmoved
    // reference.
    auto glyphs = label.Glyphs().glyphs;
    spacing.MoveGlyphs(label, glyphs);
    for (int i = 0; i < 5; ++i)
      EXPECT_NEAR(glyphs.at(i).position.x - label.Glyphs().glyphs[i].position.x, shifts[i], 1e-3);
  }
}

TEST_F(Texts, CounterStaysInItsRange) {
  std::vector<int> changes;
  // The fields are filled in the callback, so the counter has its input and buttons when it
  // starts.
  auto& counter = object.Add<UIInputCounter>([&](UIInputCounter& made) {
    made.numberField = object.Add<InputField>([&](InputField& field) { field.label = label; });
    made.buttonLeft = Box(root, {100, 100}, {-200, 0}).Add<Button>();
    made.buttonRight = Box(root, {100, 100}, {200, 0}).Add<Button>();
    made.onCounterChange.Add({}, [&](int value) { changes.push_back(value); });
  });
  // The counter stands at 0, its lower end, so this tap changes and reports nothing.
  Tap(counter.buttonLeft->Object());
  Tap(counter.buttonRight->Object());
  // Typed twice, so that the second time the number kept is the one the counter already holds.
  for (const auto& [typed, shown] :
       {std::pair{"12345", "9999"}, {"12345", "9999"}, {"many", "0"}, {"many", "0"}}) {
    counter.numberField->SetValue(typed);
    counter.numberField->onEndEdit.Raise(typed);
    // The field must be corrected even when the counter's value stays the same: the second "12345"
    // is again replaced by 9999, but only the first is reported.
    EXPECT_EQ(counter.numberField->Value(), shown) << typed;
  }
  EXPECT_THAT(changes, ElementsAre(1, 9999, 0));
}

TEST_F(Texts, DotsCycleUntilTheLabelIsGone) {
  label.text = "Wait";
  object.Add<UILoadingDot>();
  // The checks fall at 0.1, 0.36, 0.62, 0.88 and 1.14 seconds, each in another quarter of a
  // second, so each sees the next state of the cycle.
  RunFor(0.1);
  for (const char* text : {"Wait.", "Wait..", "Wait...", "Wait", "Wait."}) {
    EXPECT_EQ(label.text, text);
    RunFor(0.26);
  }
  object.DestroyNow();
  RunFor(1);
  // The animation must end with its label instead of playing on without a target.
  EXPECT_EQ(Timeline::PlayingCount(), 0);
}

TEST_F(Texts, TickerSlidesItsLinesUpInTurn) {
  auto& lines = Row(3);
  lines.Add<UIHorseRaceLamp>();
  RunFrames(59);
  // The three components stand for the three lines, not for axes. A line that has left at 60
  // reappears at -60 below the others.
  for (const Vec3 heights : {Vec3(60, 0, -60), Vec3(-60, 60, 0), Vec3(0, -60, 60)}) {
    RunFor(1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(lines.Child(i).LocalPosition().y, heights[i], 0.2);
  }
}

}  // namespace
