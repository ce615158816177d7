/*
 * Exercises the window system from the manager down to single clicks. The fixture builds a canvas
 * with a manager and one layer, which holds a hidden window and a template for another; tests open
 * windows by component type and press controls through simulated taps. A second group adds a popup
 * with its own animation and samples scale, angle, position and darkness at chosen times. The
 * remaining tests cover the order of forwarded clicks, triggers and the sorting of children.
 * References of type Ref are used where a window may be destroyed during the test.
 */
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"
#include "support/near.h"
#include "ui/pointer/auto_trigger.h"
#include "ui/pointer/event_forward.h"
#include "ui/windows/button_wiring.h"
#include "ui/windows/tranform_extend.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

using testing::ElementsAre;
using Movement = UIPopAnimate::ANIMATE_STATE;

struct Hud : Component {};
struct Stranger : Component {};

struct Dialog : Component {
  std::vector<std::string> presses;

  void OnBtnClick(Button& button) { presses.push_back(button.Object().name); }
  void OnToggle(Toggle& toggle) { presses.push_back(toggle.Object().name); }
  // Turns a message sent by name into a call of the matching method. The second name is tried only
  // if the first did not match, and the result tells whether either did.
  bool OnMessage(const Message& message) override {
    return message.Call("OnBtnClick", this, &Dialog::OnBtnClick) ||
           message.Call("OnToggle", this, &Dialog::OnToggle);
  }
};

template <class T = Button>
SceneObject& AddControl(SceneObject& parent, const std::string& name, float x) {
  auto& control = parent.AddChild(name);
  // The controls are 100 wide and placed by x from the parent's centre, so callers keep their x
  // values at least 100 apart to avoid overlap.
  control.Place({0.5f, 0.5f}, {x, 0}, {100, 100});
  control.Add<Image>();
  control.Add<T>();
  return control;
}

// Taps the place, not the object: whatever lies on top there receives the press. This is how a
// blocker can swallow it.
void Press(const SceneObject& control) { TapAt(control.WorldRect().Center()); }

// The canvas is built through a Blueprint so that the layer's settings and the manager's list are
// in place before the components start. The template has margins and a scale of 3, which a window
// made from it must not keep.
struct Windows : testing::Test {
  Windows() {
    auto& source = SceneObject::CreateTemplate("Dialog");
    source.Stretch({50, 50});
    source.SetLocalScale(3);
    source.Add<Dialog>();
    Blueprint{"Canvas",
              [&](SceneObject& canvas) {
                canvas.Add<Canvas>();
                manager = canvas.Add<UIManager>();
                auto& object = canvas.AddChild("layer");
                object.Stretch();
                layer = object.Add<UILayerCollect>();
                layer->trsRoot = object;
                layer->mTemplateList = {source};
                layer->hideOnStart = true;
                object.AddChild("Hud").Add<Hud>();
                layer->mEnterList = {object.AddChild("shown")};
                manager->layerList = {layer};
              }}
        .Instantiate();
  }

  UIPopAnimate& AddPop(std::function<void(UIPopAnimate&)> configure) {
    auto& window = layer->Object().AddChild("popup");
    // The callback fills in the popup before it starts. Configure runs last, so that a test can
    // override the defaults, and the dark image already has the alpha of 0.8 that the animation
    // must come back to.
    return window.Add<UIPopAnimate>([&](UIPopAnimate& pop) {
      pop.darkImage = window.AddChild("dark").Add<Image>();
      pop.darkImage->color.a = 0.8f;
      pop.content = window.AddChild("content");
      configure(pop);
    });
  }

  Ref<UIManager> manager;
  Ref<UILayerCollect> layer;
};

TEST_F(Windows, AreFoundOrMadeOnceAndBroughtToTheFront) {
  EXPECT_FALSE(manager->IsWindowOpen<Hud>());
  const auto dialog = manager->OpenWindow<Dialog>();
  // The template's margins and scale have been replaced by a full stretch at scale 1.
  EXPECT_THAT(dialog->Object().WorldRect().Size(), Near(Screen::Size()));

  // The front is the last child. Hud already exists in the layer, so it is moved there and shown,
  // not made from a template.
  EXPECT_EQ(manager->OpenWindow<Hud>()->Object(), TranformExtend::GetLastChild(layer->Object()));
  EXPECT_TRUE(manager->IsWindowOpen<Hud>());
  manager->RefreshDialogNums();
  EXPECT_EQ(manager->dialogNums, 2);

  // Passing false returns the same dialog but leaves it hidden, which closes it here because it
  // was open.
  EXPECT_EQ(manager->OpenWindow<Dialog>(false), dialog);
  EXPECT_FALSE(manager->IsWindowOpen<Dialog>());
  // With neither a window nor a template of this type, the result is empty.
  EXPECT_FALSE(manager->OpenWindow<Stranger>());

  // An inactive layer is left out of the search, so it neither gives windows nor counts them as
  // open.
  layer->Object().SetActive(false);
  EXPECT_FALSE(manager->OpenWindow<Dialog>() || manager->IsWindowOpen<Hud>());
}

TEST_F(Windows, TheLastLayerThatHoldsAWindowGivesItAndOneMovedAwayIsNotFoundThere) {
  auto& front = manager->Object().AddChild("front");
  const Ref<UILayerCollect> second = front.Add<UILayerCollect>();
  second->trsRoot = front.AddChild("windows");
  // This Hud lies directly under the layer, outside its window root, so that opening it has to
  // move it.
  const Ref<Hud> later = front.AddChild("Hud").Add<Hud>();
  manager->layerList.push_back(second);
  const Ref<Hud> first = layer->Object().FindChild("Hud")->Get<Hud>();

  // Both layers hold a Hud and the later one in the list wins. Opening it also moves it under the
  // layer's window root.
  EXPECT_EQ(manager->OpenWindow<Hud>(false), later);
  EXPECT_EQ(later->Object().Parent(), second->trsRoot);
  EXPECT_FALSE(first->Object().IsActive());
  // The second layer's Hud now lies one level deeper, where the search does not find it, so the
  // first layer's window is given.
  EXPECT_EQ(manager->OpenWindow<Hud>(), first);
  EXPECT_FALSE(later->Object().IsActive());
}

TEST_F(Windows, ALayerWithoutAWindowRootKeepsAndMakesItsWindowsUnderItself) {
  // An empty root has to fall back to the layer for both paths: the dialog made from the template
  // and the Hud that is already there.
  layer->trsRoot = {};
  const Ref<Dialog> made = manager->OpenWindow<Dialog>();
  const Ref<Hud> placed = manager->OpenWindow<Hud>();
  EXPECT_EQ(made->Object().Parent(), layer->Object());
  EXPECT_EQ(placed->Object().Parent(), layer->Object());
}

TEST_F(Windows, EachWiredButtonReportsAtMostOnePressInATenthOfASecond) {
  const auto dialog = manager->OpenWindow<Dialog>();
  auto& root = dialog->Object();
  auto& first = AddControl(root, "first", -300);
  auto& hidden = AddControl(root, "hidden", -100);
  auto& unwired = AddControl(root, "unwired", 100);
  unwired.Add<UnwiredButton>();
  // Inactive while the listeners are added, yet wired all the same, because the window itself is
  // active.
  hidden.SetActive(false);
  TranformExtend::AddBtnListener(root);
  RunFor(0.1);
  hidden.SetActive(true);

  // The second press on "first" comes too soon and is dropped. "hidden" follows at once and still
  // reports, so the time is kept for each button. By the last press, enough time has passed for
  // "first" to report again.
  for (const SceneObject* button : {&first, &first, &hidden, &unwired, &first}) Press(*button);
  EXPECT_THAT(dialog->presses, ElementsAre("first", "hidden", "first"));
}

TEST_F(Windows, OnlyTheManagerWiresAHiddenWindowAndItsBlockerTakesPressesForAWhile) {
  const auto dialog = manager->OpenWindow<Dialog>(false);
  auto& button = AddControl(dialog->Object(), "button", 0);
  auto& toggle = AddControl<Toggle>(dialog->Object(), "toggle", 200);
  // Has no effect on a window that is inactive. The manager's calls below are the ones that wire
  // the button and the toggle.
  TranformExtend::AddBtnListener(dialog->Object());
  manager->AddBtnListener(dialog->Object());
  manager->AddToggleListener(dialog->Object());
  RunFor(0.2);
  dialog->Object().SetActive(true);

  // The first press lands on the blocker and is lost. After half a second the same press reaches
  // the button.
  manager->LockUserTouch(0.5f);
  Press(button);
  RunFor(0.5);
  Press(button);
  Press(toggle);
  EXPECT_THAT(dialog->presses, ElementsAre("button", "toggle"));
}

TEST_F(Windows, ADefaultPopComesGoesAndDestroysItsWindow) {
  // The default pop needs no further calls: it grows from 0.7 to full size, waits, shrinks, fades
  // and destroys its window. The checks follow at 0, 0.9, 1.25, 1.55 and 1.65 seconds.
  const Ref<UIPopAnimate> pop = AddPop([](UIPopAnimate&) {});
  EXPECT_THAT(pop->content->LocalScale(), Near(Vec3(0.7f)));
  RunFor(0.9);
  EXPECT_THAT(pop->content->LocalScale(), Near(Vec3(1)));
  EXPECT_FLOAT_EQ(pop->darkImage->color.a, 0.8f);
  RunFor(0.35);
  // A quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 of its way at half time, so the scale is
  // 1 - 0.3 * 0.75 = 0.775.
  EXPECT_NEAR(pop->content->LocalScale().x, 1 - 0.3f * 0.75f, 0.02f)
      << "eased out, halfway through its pop-out";
  RunFor(0.3);
  EXPECT_EQ(pop->Object().Get<CanvasGroup>()->alpha, 0);
  RunFor(0.1);
  EXPECT_FALSE(pop);
}

TEST_F(Windows, EachMovementStartsAwayAndComesToRest) {
  const struct {
    Movement movement;
    // Names the getter that shows the movement, so one loop can check scale, angle and position
    // alike.
    Vec3 (Transform::*read)() const;
    Vec3 start, rest;
  } cases[] = {{Movement::SPREAD, &Transform::LocalScale, Vec3(2.5f), Vec3(1)},
               {Movement::ROTATE_Z, &Transform::LocalEuler, {0, 0, 288}, {}},
               {Movement::MOVE_UP, &Transform::LocalPosition, {0, -0.3f * Screen::Height(), 0}, {}},
               {Movement::MOVE_LEFT, &Transform::LocalPosition, {0.3f * Screen::Width(), 0, 0}, {}}};
  // The start is read before any frame runs, so the content has to be displaced at once. MOVE_UP
  // begins below its rest and MOVE_LEFT to the right of it. The reference to the content is used
  // only within its own round, because the popup later destroys itself.
  for (const auto& each : cases) {
    const SceneObject& content =
        *AddPop([&](UIPopAnimate& pop) {
           pop.popSettings = std::make_shared<PopAnimateSettings>(PopAnimateSettings{each.movement});
         }).content;
    EXPECT_THAT((content.*each.read)(), Near(each.start));
    RunFor(0.5);
    EXPECT_THAT((content.*each.read)(), Near(each.rest));
  }
}

TEST_F(Windows, AWindowOpenedAgainWhileItPopsOutStaysOpenAndAsDark) {
  auto& pop = AddPop([](UIPopAnimate& own) {
    // Without the automatic end the popup stays until PopEnd is called. Disabling instead of
    // destroying keeps the reference to it valid for the checks after it has closed.
    own.isAutoEndAnimate = false;
    own.isFadeOutDisable = true;
  });
  int closings = 0;
  RunFor(0.1);
  // The end interrupts the pop-in, and the new start interrupts the pop-out. The dark image is
  // then at some alpha in between, which must not be taken for its full value.
  pop.PopEnd({&pop, [&] { ++closings; }});
  RunFor(0.1);
  pop.PopStart();
  RunFor(1);
  EXPECT_TRUE(pop.Object().IsActive());
  EXPECT_FLOAT_EQ(pop.darkImage->color.a, 0.8f);

  pop.PopEnd();
  pop.PopEnd();
  RunFor(1);
  EXPECT_FALSE(pop.Object().IsActive());
  // The action given to the first end runs once in total, although an end is asked for three
  // times.
  EXPECT_EQ(closings, 1);
}

// However the end is asked for, early or more than once, the window goes and the first action runs once.
TEST_F(Windows, AnEndAskedForEarlyOrTwiceRunsTheFirstActionOnce) {
  const struct {
    const char* name;
    std::function<void(UIPopAnimate&)> configure;
    float endAt;
    bool twice = false;
  } cases[] = {{"before a delayed pop-in",
                [](UIPopAnimate& pop) {
                  pop.delayStartTime = 1;
                  pop.isAutoEndAnimate = false;
                },
                0.8f},
               {"before the pop-out of its own",
                [](UIPopAnimate& pop) {
                  pop.delayEndTime = 2;
                  pop.isFadeOutDisable = true;
                },
                0.6f},
               {"twice", [](UIPopAnimate&) {}, 0.6f, true}};
  for (const auto& each : cases) {
    auto& pop = AddPop(each.configure);
    // Held as a Ref because the window may be destroyed during the wait. The plain reference to
    // the popup is not used after that.
    const Ref<SceneObject> window = pop.Object();
    int first = 0, second = 0;
    // Each time falls before the event in the case's name: 0.8 is short of the start delay of 1
    // second, and 0.6 comes before the popup's own end, which waits another 2 seconds.
    RunFor(each.endAt);
    pop.PopEnd({&pop, [&] { ++first; }});
    if (each.twice) pop.PopEnd({&pop, [&] { ++second; }});
    RunFor(3);
    // A destroyed window and an inactive one both count as gone, since the cases close in
    // different ways.
    EXPECT_TRUE(!window || !window->IsActive()) << each.name;
    EXPECT_EQ(first, 1) << each.name;
    EXPECT_EQ(second, 0) << each.name;
  }
}

TEST_F(Windows, APopTimeThatIsNoNumberReadsAsNone) {
  using Times = std::pair<float UIPopAnimate::*, float PopAnimateSettings::*>;
  // Each row names one field, on the popup or on its settings, and leaves the other pointer null
  // so that the loop skips it.
  const Times times[] = {{&UIPopAnimate::delayStartTime, nullptr},
                         {&UIPopAnimate::delayEndTime, nullptr},
                         {nullptr, &PopAnimateSettings::speedPopIn},
                         {nullptr, &PopAnimateSettings::speedPopOut}};
  for (const float bad : {NAN, INFINITY}) {
    for (const auto& [own, setting] : times) {
      const Ref<UIPopAnimate> pop = AddPop([&](UIPopAnimate& each) {
        auto settings = std::make_shared<PopAnimateSettings>();
        if (setting) settings.get()->*setting = bad;
        if (own) each.*own = bad;
        each.popSettings = settings;
      });
      // A default popup is gone after about 1.65 seconds. One that waited for NaN or infinity
      // would still be there, so a bad delay or duration has to count as no time at all.
      RunFor(1.7);
      EXPECT_FALSE(pop) << bad;
    }
  }
}

TEST_F(Windows, APopOutStartedDuringARotatingPopInTurnsTheShortWayBack) {
  auto& pop = AddPop([](UIPopAnimate& own) {
    own.isAutoEndAnimate = false;
    own.popSettings = std::make_shared<PopAnimateSettings>(
        PopAnimateSettings{.animatePopIn = Movement::ROTATE_Z, .animatePopOut = Movement::ROTATE_Z});
  });
  RunFor(0.25);
  const float halfway = pop.content->LocalEuler().z;
  // Keeps the lower bound in the loop above 50, so that a turn through 0 cannot pass.
  ASSERT_GT(halfway, 90);
  pop.PopEnd();
  // Back up to 288 degrees, with the swing of its easing, and never round through its rest at 0.
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    EXPECT_THAT(pop.content->LocalEuler().z, testing::AllOf(testing::Gt(halfway - 40), testing::Lt(330)));
  }
}

TEST_F(Windows, AForwardedClickReachesItsTargetFirst) {
  std::string order;
  auto& target = AddControl(layer->Object(), "target", -200);
  auto& area = AddControl<EventForward>(layer->Object(), "area", 200);
  target.Get<Button>()->onClick.Add(target, [&] { order += "target "; });
  area.Get<EventForward>()->target = target;
  area.Get<EventForward>()->SuccessAction = {area, [&] { order += "action "; }};
  area.Get<EventForward>()->OnAreaClick.Add(area, [&] { order += "event"; });
  // Only the area is pressed; the target lies 400 units away and gets its click through the
  // forwarding. The string records the order: target, SuccessAction, then OnAreaClick.
  Press(area);
  EXPECT_EQ(order, "target action event");
}

// A trigger set before the first frame is cleared by it. One set afterwards survives the next
// frame, so the wipe happens once and not every frame.
TEST_F(Windows, AnAutoTriggerIsWipedOnlyAfterItsFirstFrame) {
  AutoTrigger trigger(layer->Object());
  trigger.SetTrigger("early");
  RunFrames();
  trigger.SetTrigger("late");
  RunFrames();
  EXPECT_FALSE(trigger.GetTrigger("early"));
  EXPECT_TRUE(trigger.GetTrigger("late"));
}

TEST(TranformExtend, SortsChildrenAsADictionaryDoes) {
  auto& parent = SceneObject::Create("parent");
  for (const char* name : {"b", "C", "a"}) parent.AddChild(name);
  TranformExtend::SortChildrenByName(parent, true);
  // Descending order with case ignored gives C, b, a. Comparing character codes would put the
  // capital last, as "baC".
  EXPECT_EQ(parent.Child(0).name + parent.Child(1).name + parent.Child(2).name, "Cba");
}

}  // namespace
