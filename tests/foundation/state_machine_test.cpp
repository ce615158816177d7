#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "engine/scene/scene_object.h"
#include "foundation/state_machine/fsm.h"
#include "foundation/state_machine/state_behaviours.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

struct Inbox : Component {
  bool OnMessage(const Message& message) override {
    heard += std::string(message.Name()) + " ";
    return true;
  }
  std::string heard;
};

void Slide(SceneObject& object, float share) { object.SetLocalPosition({share * 10, 0, 0}); }

TEST(FSM, EntersUpdatesAndExitsItsStates) {
  LogCapture log;
  std::string calls;
  FSM machine;
  for (const std::string name : {"A", "B"}) {
    const auto note = [&](char what) { return [&calls, entry = what + name] { calls += entry; }; };
    machine.AddState(name, note('+'), note('~'), note('-'));
  }
  RunFrames();
  machine.ChangeState("B");
  for (const float timer : {-1.0f, 0.0f, 0.5f}) machine.Tick(timer);
  EXPECT_NEAR(machine.duration, 2 / 60.0, 1e-5);
  machine.ChangeState("unknown");
  EXPECT_EQ(machine.preState()->Name(), "A");
  machine.ResetState();
  machine.ChangeState(std::make_shared<FSM::State>("C"));
  machine.Tick();
  EXPECT_EQ(calls, "-A+B~B~B-B+B-B");
  EXPECT_TRUE(log.Has("FSM:STATE IS NULL") && log.Has("FSM:STATE C NOT IN LIST"));
}

TEST(FSM, AnExitThatChangesTheStateRunsOnceAndItsChangeStands) {
  // Each exit of A steers the machine elsewhere; the change that was under way gives way to it.
  const std::vector<std::pair<std::function<void(FSM&)>, std::string>> cases = {
      {[](FSM& machine) { machine.ChangeState("C"); }, "-A+C"},
      {[](FSM& machine) { machine.ResetState(); }, "-A+A"},
      {[](FSM& machine) { machine.RemoveAllState(); }, "-A"},
  };
  for (const auto& [steer, expected] : cases) {
    std::string calls;
    FSM machine;
    machine.AddState(
        "A", [&] { calls += "+A"; }, {},
        [&] {
          calls += "-A";
          steer(machine);
        });
    for (const std::string name : {"B", "C"}) {
      machine.AddState(
          name, [&calls, name] { calls += "+" + name; }, {}, [&calls, name] { calls += "-" + name; });
    }
    machine.ChangeState("B");
    EXPECT_EQ(calls, expected);
  }
}

TEST(Animator, DrivesItsClipsAndStateBehaviours) {
  const auto pass = std::make_shared<FSMMessagePass>();
  pass->StateName = "jump";
  pass->exit = true;
  const auto clear = std::make_shared<FSMClearSignals>();
  clear->ClearExit = {"go"};
  const auto draw = std::make_shared<FSMRandomValue>();
  draw->floatKey = "mood";
  draw->minValue = 2;
  draw->maxValue = 3;

  auto& inbox = SceneObject::Create("Parent").Add<Inbox>();
  auto& animator = inbox.Object().AddChild("Body").Add<Animator>();
  animator.states = {{"idle", {.loop = true}, {{"jump", "go"}}, {draw}},
                     {"jump", {.seconds = 0.5f, .pose = Slide}, {{"idle"}}, {pass, clear}}};
  RunFor(0.9);
  EXPECT_EQ(animator.GetFloat("mood"), 0);
  RunFor(0.3);
  const float mood = animator.GetFloat("mood");
  EXPECT_GE(mood, 2);

  animator.SetTrigger("go");
  RunFrames(16);
  EXPECT_NEAR(animator.Object().LocalPosition().x, 5, 1e-3);
  animator.SetTrigger("go");
  RunFor(1);
  EXPECT_EQ(inbox.heard, "OnJumpEnter OnJumpExit ");
  EXPECT_EQ(animator.CurrentState().name, "idle");
  EXPECT_EQ(animator.GetFloat("mood"), mood);
}

TEST(ClipPlayer, SendsEachCueOnceAPassAndEndsOnTheLastPose) {
  for (const bool loop : {false, true}) {
    auto& inbox = SceneObject::Create("Body").Add<Inbox>();
    auto& player = inbox.Object().Add<ClipPlayer>();
    player.clip = {.loop = loop, .pose = Slide, .cues = {{0, "a"}, {0.5f, "b"}}};
    player.Play();
    RunFor(1.25);
    EXPECT_EQ(inbox.heard, loop ? "a b a " : "a b ");
    EXPECT_NEAR(inbox.Object().LocalPosition().x, loop ? 2.5 : 10, 1e-3);
  }
}

}  // namespace
