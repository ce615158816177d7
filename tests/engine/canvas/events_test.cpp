/*
 * Sends pointer events at overlapping boxes and checks who is reached and in what order. Buttons
 * and triggers append words to one string, which the tests compare with the expected sequence.
 * Whether a box is hit depends on its place among its siblings, its canvas, its group, the masks
 * above it and its own flags. Boxes are sized in units and pointers placed in pixels, two units to
 * a pixel.
 */
#include "canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/event_trigger.h"
#include "engine/canvas/rect_mask.h"
#include "engine/render/draw_list.h"

namespace {

using enum InputEvent::Kind;

class UiEvents : public CanvasFixture {
 protected:
  Button& NamedButton(SceneObject& object, std::string name) {
    auto& button = object.Add<Button>();
    // The name is captured by value because the listener outlives this call.
    button.onClick.Add({}, [this, name] { heard += name; });
    return button;
  }

  // Empties the record as it is read, so the next check sees only what came after.
  std::string Heard() { return std::exchange(heard, ""); }

  std::string heard;
};

TEST_F(UiEvents, AClickGoesToTheFrontmostTargetAndBubbles) {
  auto& back = Box(root, {400, 400});
  auto& front = Box(root, {100, 100});
  NamedButton(back, "back");
  NamedButton(front, "front");
  // The icon lies outside its parent's area and has no button, so its click can reach the parent
  // only by bubbling up.
  auto& icon = Box(back, {100, 100}, {400, 0});
  Tap(front);
  Tap(icon);
  EXPECT_EQ(Heard(), "frontback");
  EXPECT_EQ(EventSystem::PressTarget(icon.Position()), back);

  // A canvas of its own with a higher order lifts the first sibling above the later one.
  back.Add<Canvas>().sortingOrder = 1;
  Tap(front);
  EXPECT_EQ(Heard(), "back");

  Point(PointerDown, center);
  Point(PointerUp, {5, 5});
  EXPECT_EQ(Heard(), "");
}

TEST_F(UiEvents, GroupsMasksAndFlagsDecideWhoIsReached) {
  NamedButton(Box(root, {400, 400}), "back");
  auto& holder = root.AddChild("holder");
  auto& group = holder.Add<CanvasGroup>();
  auto& front = NamedButton(Box(holder, {100, 100}), "front");
  // Changes one setting for a single tap and puts it back, so the cases do not affect each other.
  const auto tapWith = [&]<class T>(T& setting, T value) {
    const T before = std::exchange(setting, value);
    TapAt(center);
    setting = before;
    return Heard();
  };
  // An invisible group still takes the tap. A button that is not interactable swallows it, and
  // only switching raycasts off lets it through to the box behind.
  EXPECT_EQ(tapWith(group.alpha, 0.0f), "front");
  EXPECT_EQ(tapWith(group.interactable, false), "");
  EXPECT_EQ(tapWith(front.interactable, false), "");
  EXPECT_EQ(tapWith(group.blocksRaycasts, false), "back");
  EXPECT_EQ(tapWith(front.Object().Get<Image>()->raycastTarget, false), "back");

  holder.SetSize({20, 20});
  holder.Add<RectMask>();
  // The mask reaches 5 pixels from the centre and the front box 25, so a tap 15 pixels off hits
  // the box but is cut off by the mask.
  TapAt(center + 15.0f);
  holder.SetLocalScale(0);
  TapAt(center);
  EXPECT_EQ(Heard(), "backback");
}

TEST_F(UiEvents, APressCountsAsTakenEvenWhenItsTargetDestroysItself) {
  auto& box = Box(root, {100, 100});
  // The target is destroyed in the middle of handling its own press, so the press must be noted
  // without needing it afterwards.
  box.Add<EventTrigger>().On(EventTrigger::Kind::Down).Add({}, [&](auto&) { box.DestroyNow(); });
  NamedButton(box, "box");
  Point(PointerDown, center);
  EXPECT_TRUE(EventSystem::TookPress());
  Point(PointerUp, center);
  Point(PointerDown, center);
  EXPECT_FALSE(EventSystem::TookPress());
  EXPECT_EQ(Heard(), "");
}

TEST_F(UiEvents, ADragRunsItsCourseAndIsDroppedOnAnother) {
  const auto listen = [this](SceneObject& object, EventTrigger::Kind kind, std::string word) {
    object.GetOrAdd<EventTrigger>().On(kind).Add({}, [this, word](auto&) { heard += word + ' '; });
  };
  using K = EventTrigger::Kind;
  auto& source = Box(root, {100, 100});
  for (const auto& [kind, word] : {std::pair{K::Enter, "enter"},
                                   {K::Select, "select"},
                                   {K::Down, "down"},
                                   {K::Exit, "exit"},
                                   {K::BeginDrag, "begin"},
                                   {K::Up, "up"},
                                   {K::Click, "click"},
                                   {K::EndDrag, "end"}}) {
    listen(source, kind, word);
  }
  listen(Box(root, {100, 100}, {200, 0}), K::Drop, "drop");
  // Each step is 10 pixels, so the drag begins before the pointer leaves the box, 25 pixels from
  // its centre. No click follows, though one is listened for.
  Pull(center, center + Vec2(100, 0));
  Point(PointerUp, center + Vec2(100, 0));
  EXPECT_EQ(heard, "enter select down begin exit up drop end ");
}

TEST_F(UiEvents, FingersPressIndependentlyAndACancelledOneDoesNotClick) {
  const Vec2 left = NamedButton(Box(root, {100, 100}, {-200, 0}), "left").Object().Position();
  const Vec2 right = NamedButton(Box(root, {100, 100}, {200, 0}), "right").Object().Position();
  Point(PointerDown, left, 0);
  Point(PointerDown, right, 1);
  EXPECT_TRUE(EventSystem::IsPointerOverUi(1));
  // Cancelling the second finger must neither click its button nor disturb the first finger's
  // press.
  Point(PointerCancel, right, 1);
  Point(PointerUp, left, 0);
  EXPECT_EQ(heard, "left");
}

TEST_F(UiEvents, APressShowsAndFadesWithoutShrinkingTheAreaToHit) {
  NamedButton(Box(root, {400, 400}), "hit");
  const auto brightness = [] {
    DrawList list;
    Canvases::Paint(list);
    return list.vertices.at(0).color.r;
  };
  // The box reaches 100 pixels from the centre, so this tap is just inside its corner, where a
  // smaller area to hit would miss it.
  TapAt(center + 99.0f);
  EXPECT_EQ(heard, "hit");
  EXPECT_LT(brightness(), 0.95f);
  RunFor(0.3);
  EXPECT_EQ(brightness(), 1);
}

}  // namespace
