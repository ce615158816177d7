/*
 * Checks components driven by waves, timers, states and the frame rate. The wave tests read a
 * curve at fixed phases, or let the drivers run for a second or two and look at what they changed.
 * The timing tests reuse the same one-object fixture and record events, messages or log lines in
 * order. Expected values follow from the elapsed time, so the durations and the results have to be
 * changed together.
 */
#include "engine/canvas/canvases.h"
#include "engine/canvas/text/text.h"
#include "engine/loop/engine.h"
#include "support/log_capture.h"
#include "ui/effects/texture_scrollers.h"
#include "ui/timing/bhv_fsm.h"
#include "ui/timing/bhv_timer.h"
#include "ui/timing/fps_watcher.h"
#include "ui/waves/bhv_sine.h"
#include "ui/waves/bhv_sine_rotate.h"
#include "ui/waves/sine_color.h"
#include "ui_fixture.h"

namespace {

using namespace OrvixBehaviour;
using testing::ElementsAre;

struct Waves : UiFixture {
  SceneObject& object = SceneObject::Create("thing");
};

TEST_F(Waves, HaveTheirShapes) {
  using enum SineBase::Wave;
  // The four components are samples at one, three, five and seven eighths of a period, which
  // avoids the corners and jumps of the curves. The sawtooth, for example, gives 2 * 1/8 - 1 =
  // -0.75 at the first.
  const std::pair<SineBase::Wave, Vec4> eighths[] = {{sine, {0.7071f, 0.7071f, -0.7071f, -0.7071f}},
                                                     {triangle, {0.5f, 0.5f, -0.5f, -0.5f}},
                                                     {sawtooth, {-0.75f, -0.25f, 0.25f, 0.75f}},
                                                     {reverseSawtooth, {0.75f, 0.25f, -0.25f, -0.75f}},
                                                     {square, {-1, -1, 1, 1}}};
  auto& driver = object.Add<BhvSine>();
  for (const auto& [wave, expected] : eighths) {
    driver.wave = wave;
    // The phase starts at 2.25 pi, one full turn beyond pi / 4, so the curves also have to repeat
    // beyond 2 pi.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(driver.WaveFunc(pi * (2.25f + i / 2.0f)), expected[i], 1e-3);
  }
}

TEST_F(Waves, GroupShiftsPhasesAndTheCentreFollowsAnotherHand) {
  auto &first = object.AddChild("a"), &second = object.AddChild("b");
  object.Add<BhvSineGroup>([](BhvSineGroup& group) { group.intervalTime = 2; });
  RunFor(1);
  // The first child is at its peak after one second, and an interval of 2 seconds puts the second
  // child half a period away, at -1.
  EXPECT_THAT(second.LocalPosition(), Near(Vec3(0, -1, 0)));
  // Moves the child from outside by 2. The driver has to take this into its centre: when the wave
  // is back at 0 after another second, the child rests at 2 instead of returning to its old place.
  first.SetLocalPosition(first.LocalPosition() + Vec3(0, 2, 0));
  RunFor(1);
  EXPECT_THAT(first.LocalPosition(), Near(Vec3(0, 2, 0)));
}

TEST_F(Waves, DriveScalesAnglesColoursAndTextures) {
  object.Add<BhvSine>().SetMovement(BhvSine::Movement::scale);
  object.Add<BhvSineRotate>().SetMagnitude(30);
  auto& pitch = root.AddChild("pitch").Add<BhvSine>();
  pitch.SetMovement(BhvSine::Movement::eulerX);
  pitch.SetMagnitude(-20);
  const auto shared = Material::Make("lit");
  auto& renderer = object.Add<MeshRenderer>();
  renderer.material = shared;
  object.Add<MaterialSineColor>();
  object.Add<UVLooper>().uvSpeed = {0.5f, 0};
  auto& box = Box(root, {});
  box.Add<OrvixUI::UISineColor>();
  box.Add<OrvixUI::UIScrollImage>().velocity = {0.25f, 0};
  // One second brings the waves to their peak: the scale is 1 + 1, and a magnitude of -20 reads as
  // an angle of 340.
  RunFor(1);
  EXPECT_THAT(object.LocalScale(), Near(Vec3(2)));
  EXPECT_NEAR(object.Euler().z, 30, 0.01);
  EXPECT_NEAR(pitch.Object().Euler().x, 340, 0.01);
  EXPECT_NEAR(renderer.material->color.g, 0, 1e-3);
  EXPECT_THAT(renderer.material->textureOffset, Near(Vec2(0.5f, 0)));
  // The colour and offset drivers change the renderer's own copy of the material, so other users
  // of the shared one are not affected.
  EXPECT_EQ(shared->color, Color{});
  EXPECT_NEAR(box.Get<Image>()->color.g, 0, 1e-3);
  // The offset runs against the velocity: moving the picture to the right means sampling further
  // to the left.
  EXPECT_THAT(box.Get<Image>()->textureOffset, Near(Vec2(-0.25f, 0)));
}

using Timing = Waves;

TEST_F(Timing, TimerRunsItsCyclesAndStops) {
  auto& timer = object.Add<BhvTimer>();
  int cycles = 0;
  timer.OnTimeEvents.Add({}, [&] { ++cycles; });
  timer.StartTimer(2, 3);
  // Cycles end at 2, 4 and 6 seconds. The next run goes on to 10.1 seconds without a fourth.
  RunFor(4.1);
  EXPECT_EQ(cycles, 2);
  RunFor(6);
  timer.DelayStartTimer(1, 1);
  // After 1.9 seconds the delayed timer has not completed a cycle, and the 3 seconds that follow
  // add just one.
  RunFor(1.9);
  EXPECT_EQ(cycles, 3);
  RunFor(3);
  EXPECT_EQ(cycles, 4);
}

struct Ear : Component {
  std::vector<std::string> heard;

  // Records the name and returns true for any name that is not empty, since emplace_back returns
  // the new string.
  bool OnMessage(const Message& message) override { return !heard.emplace_back(message.Name()).empty(); }
};

TEST_F(Timing, StateMachineAnnouncesItsStates) {
  const LogCapture log;
  auto& ear = object.Add<Ear>();
  auto& machine = object.Add<BhvFSM>();
  machine.AddStates({"idle", "run"});
  machine.ChangeState("run");
  // The first state in the list is the current one before any change, and it gets an exit but no
  // enter message.
  EXPECT_EQ(machine.preState(), "idle");
  RunFrames();
  machine.ChangeState("fly");
  RunFrames();
  // The unknown state still makes "run" exit, but brings no enter message, and the frame after it
  // brings no further update.
  EXPECT_THAT(ear.heard, ElementsAre("OnIdleExit", "OnRunEnter", "OnRunUpdate", "OnRunExit"));
  EXPECT_TRUE(log.Has("FSM:STATE fly NOT IN LIST"));
}

TEST_F(Timing, FrameRateShowsWhileItIsWanted) {
  auto& watcher = object.Add<FPSWatcher>();
  // 45 steps of 1/45 second make up one second of measured time.
  for (int i = 0; i < 45; ++i) Engine::Step(1 / 45.0);
  // Stops the test here if no text is shown, because the lines below index the first one.
  ASSERT_EQ(Canvases::ShownTexts().size(), 1u);
  EXPECT_EQ(Canvases::ShownTexts()[0]->text, "FPS:45.00");
  EXPECT_EQ(Canvases::ShownTexts()[0]->color, (Color{1, 1, 0}));
  watcher.showFPS = false;
  RunFrames();
  EXPECT_TRUE(Canvases::ShownTexts().empty());
}

}  // namespace
