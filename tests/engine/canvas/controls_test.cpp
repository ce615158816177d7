/*
 * Operates toggles, a slider, a dropdown, an input field and a recycling list through pushed input
 * events, and checks their values, callbacks and shown texts. Objects are sized and placed in
 * canvas units while the pointer moves in pixels, so a box of 400 units is 200 pixels wide. The
 * Typing fixture starts each test with a field that has already been tapped, and Scrolling with a
 * list of a thousand numbered rows.
 */
#include <numeric>

#include "canvas_fixture.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/recycling_list.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/rect_mask.h"
#include "engine/platform/clipboard.h"
#include "support/near.h"

namespace {

using Controls = CanvasFixture;

// Each text is followed by a space, so the expected strings end in one too.
std::string ShownTexts() {
  std::string all;
  for (const auto& label : Canvases::ShownTexts()) all += label->text + ' ';
  return all;
}

TEST_F(Controls, TogglesOfAGroupExcludeEachOther) {
  root.Add<ToggleGroup>();
  auto& first = Box(root, {100, 100}).Add<Toggle>();
  auto& second = Box(root, {100, 100}, {200, 0}).Add<Toggle>();
  first.mark = first.Object().AddChild("mark");
  // By the time the second toggle reports its change, the first must already be off.
  second.onValueChanged.Add({}, [&](bool) { EXPECT_FALSE(first.IsOn()); });
  Tap(first.Object());
  // Within a group, tapping the toggle that is on does not switch it off.
  Tap(first.Object());
  EXPECT_TRUE(first.IsOn());
  Tap(second.Object());
  EXPECT_TRUE(second.IsOn());
  EXPECT_FALSE(first.mark->IsActive());
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsRange) {
  auto& slider = Box(root, {400, 40}).Add<Slider>();
  slider.fillRect = slider.Object().AddChild("fill");
  slider.maxValue = 8;
  // The slider spans the pixels 170 to 370, so a tap at 320 is three quarters along: 6 of 8, and a
  // fill of 300 of the 400 units.
  TapAt(center + Vec2(50, 0));
  EXPECT_FLOAT_EQ(slider.Value(), 6);
  EXPECT_THAT(slider.fillRect->Size(), Near(Vec2(300, 40)));
  Pull(center, {0, 0});
  EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Controls, ADropdownOpensInFrontAndOnScreenAndClosesOnAPressBeside) {
  // The dropdown's centre is only 50 pixels above the bottom of the screen, too little for three
  // rows of 40 pixels to open below it.
  auto& dropdown = Box(root, {400, 100}, {0, -900}).Add<Dropdown>();
  dropdown.caption = dropdown.Object().AddChild("caption").Add<Text>();
  dropdown.list = Box(dropdown.Object(), {});
  dropdown.rowTemplate = Box(*dropdown.list, {0, 80});
  dropdown.rowTemplate->AddChild("label").Add<Text>();
  dropdown.rowTemplate->SetActive(false);
  dropdown.list->SetActive(false);
  dropdown.AddOptions({"a", "b", "c"});
  std::string heard;
  dropdown.onValueChanged.Add({}, [&](int index) { heard += std::to_string(index); });
  // This button is a later sibling and covers the pixels 100 to 900 in height, so the rows can be
  // tapped only if the list comes in front of it. It must also not hear the press that closes the
  // list.
  Box(root, {1080, 1600}).Add<Button>().onClick.Add({}, [&] { heard += "behind"; });

  Tap(dropdown.Object());
  EXPECT_EQ(ShownTexts(), "a a b c ");
  Tap(*dropdown.list->FindChild("option1"));
  EXPECT_EQ(ShownTexts(), "b ");

  // Closing by a press beside the list and hiding the dropdown while it is open must both leave no
  // row objects behind.
  const int objects = SceneObject::LiveCount();
  Tap(dropdown.Object());
  TapAt(center);
  EXPECT_FALSE(dropdown.IsOpen());
  Tap(dropdown.Object());
  dropdown.Object().SetActive(false);
  RunFrames();
  EXPECT_EQ(SceneObject::LiveCount(), objects);
  EXPECT_EQ(heard, "1");
}

class Typing : public CanvasFixture {
 protected:
  Typing() {
    field.label = field.Object().AddChild("label").Add<Text>();
    field.label->Object().Stretch();
    field.label->alignment = Anchor::Left;
    field.placeholder = field.Object().AddChild("hint").Add<Text>([](Text& hint) { hint.text = "hint"; });
    // The tap gives the field the keyboard, so a test can type straight away.
    Tap(field.Object());
  }

  static void Type(std::string text) {
    Input::Push({.kind = InputEvent::Kind::Text, .text = std::move(text)});
    RunFrames();
  }

  static void Hit(Key key, bool control = false) {
    Input::Push({.kind = InputEvent::Kind::Key, .key = key, .control = control});
    RunFrames();
  }

  InputField& field = Box(root, {400, 100}).Add<InputField>();
};

TEST_F(Typing, EditsByCharacterUntilAPressElsewhere) {
  std::string ended;
  field.onEndEdit.Add({}, [&](const std::string& text) { ended += text; });
  EXPECT_EQ(ShownTexts(), "hint ");
  // Left and Backspace remove 简, Delete at the start removes a, and Backspace at the start does
  // nothing, which leaves яz. The typed tags are then shown as they are and not taken as markup.
  Type("aя简z");
  Hit(Key::Left);
  Hit(Key::Backspace);
  Hit(Key::Home);
  Hit(Key::Backspace);
  Hit(Key::Delete);
  Type("<b>");
  Hit(Key::End);
  Type("</b>");
  EXPECT_EQ(field.label->ShownText(), "<b>яz</b>");

  Clipboard::SetText("pasted\r\n");
  // Control with A selects everything, so the paste replaces it; the line break is dropped.
  Hit(Key::A, true);
  Hit(Key::V, true);
  // One pixel inside the left edge, which puts the caret before the first character.
  TapAt(center - Vec2(99, 0));
  Type("1");
  TapAt({5, 5});
  Type("lost");
  EXPECT_EQ(ShownTexts(), "1pasted ");
  EXPECT_EQ(ended, "1pasted");
}

TEST_F(Typing, TakesOnlyWhatSuitsTheField) {
  using enum InputField::Content;
  // A limit of 0 means none. The limit of 2 counts characters and not bytes, as 简体 takes six bytes
  // in UTF-8.
  const struct {
    InputField::Content content;
    int limit;
    const char *typed, *kept;
  } cases[] = {{Integer, 0, "-1-2.a3", "-123"}, {Decimal, 0, "1.2.3", "1.23"},  {Digits, 0, "-0 7", "07"},
               {Phone, 0, "+7 (9)+1", "+791"},  {Email, 0, "a b@c@d", "ab@cd"}, {Any, 2, "简体中", "简体"}};
  for (const auto& [content, limit, typed, kept] : cases) {
    field.contentType = content;
    field.characterLimit = limit;
    // Selecting everything makes the typed text replace what the case before it left.
    Hit(Key::A, true);
    Type(typed);
    EXPECT_EQ(field.Value(), kept);
  }
  field.interactable = false;
  Hit(Key::Backspace);
  EXPECT_EQ(field.Value(), "简体");
}

TEST_F(Typing, KeepsTheCaretInsideTheField) {
  const Rect inside = field.Object().WorldRect();
  // Sixty letters are wider than the field, so the text has to slide for the caret to stay at the
  // right edge, and back again after Home.
  Type(std::string(60, 'm'));
  const SceneObject& caret = field.label->Object().Child(0);
  EXPECT_NEAR(caret.WorldRect().max.x, inside.max.x, 0.1);
  EXPECT_TRUE(field.Object().Get<RectMask>()->IsEnabled());
  Hit(Key::Home);
  EXPECT_NEAR(caret.WorldRect().min.x, inside.min.x, 0.1);
}

// The list hands a row its item in the message ScrollCellContent, which is passed on to Fill as a
// number.
class NumberRow : public Text {
  bool OnMessage(const Message& message) override {
    return message.Call("ScrollCellContent", this, &NumberRow::Fill);
  }
  void Fill(int number) { text = std::to_string(number); }
};

class Scrolling : public CanvasFixture {
 protected:
  Scrolling() {
    list.Object().Add<RectMask>();
    list.content = list.Object().AddChild("content");
    list.content->SetSize({400, 0});
    list.rowTemplate = SceneObject::CreateTemplate("row");
    list.rowTemplate->SetSize({0, 110});
    list.rowTemplate->Add<NumberRow>();
    list.rowTemplate->Add<Button>().onClick.Bind(root, [this](SceneObject&) { ++clicks; });
    std::vector<int> numbers(1000);
    std::iota(numbers.begin(), numbers.end(), 0);
    list.SetItems(numbers);
    list.totalCount = 1000;
    // The rows are made here, so the items must be set first.
    list.RefillCells();
  }

  RecyclingList& list = Box(root, {400, 300}).Add<RecyclingList>();
  int clicks = 0;
};

TEST_F(Scrolling, ADragCancelsTheClickCoastsAndComesToRest) {
  Pull(center, center + Vec2(0, 4));
  Point(InputEvent::Kind::PointerUp, center + Vec2(0, 4));
  EXPECT_EQ(clicks, 1);

  // Four pixels still counted as a click; twenty make a drag, so the count stays at 1.
  Pull(center, center + Vec2(0, 20));
  Point(InputEvent::Kind::PointerUp, center + Vec2(0, 20));
  EXPECT_EQ(clicks, 1);
  const float released = list.Offset().y;
  RunFor(3);
  const float rest = list.Offset().y;
  EXPECT_GT(rest, released + 30);
  RunFrames();
  // Exact equality is meant: the list must have stopped and not merely slowed down.
  EXPECT_EQ(list.Offset().y, rest);
}

TEST_F(Scrolling, EndsGiveAndSpringBackButStopTheWheel) {
  Pull(center, center - Vec2(0, 200));
  // The pointer goes 200 pixels, or 400 units, beyond the start, and the list gives way by less
  // than 200.
  EXPECT_THAT(list.Offset().y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  Point(InputEvent::Kind::PointerUp, center);
  RunFor(1);
  EXPECT_THAT(list.Offset(), Near(Vec2(0), 0.01f));

  // Two notches down move 140 each. Five up would lead to -420, but the wheel stops at 0 without
  // overshooting.
  for (const auto& [notches, offset] : {std::pair{-2, 280}, {5, 0}}) {
    Input::Push({.kind = InputEvent::Kind::Wheel, .position = center, .wheel = {0, notches}});
    RunFrames();
    EXPECT_NEAR(list.Offset().y, offset, 0.01);
  }
}

TEST_F(Scrolling, OnlyRowsInViewExist) {
  // Three rows of 110 units are enough to cover the 300 units of the list.
  EXPECT_EQ(ShownTexts(), "0 1 2 ");
  list.SetNormalizedPosition({0, 1});
  RunFrames();
  EXPECT_EQ(ShownTexts(), "997 998 999 ");
  EXPECT_EQ(list.content->ChildCount(), 3);

  list.SetItems(std::vector{7});
  list.RefillCells();
  EXPECT_EQ(ShownTexts(), "7 ");
  list.ClearCells();
  EXPECT_EQ(ShownTexts(), "");
}

}  // namespace
