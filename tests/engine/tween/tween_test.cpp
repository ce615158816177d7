/*
 * Checks the values of the easing curves and how tweens and sequences run against a clock that
 * RunFor moves on. A tween is started, time passes, and the object's position, angle or scale is
 * compared with a point worked out by hand. Tweens without Eased follow a curve that stands at
 * 0.75 at half time, and several numbers rest on that. Callbacks count completions, or fail the
 * test when a tween should have ended in silence.
 */
#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tweens.h"
#include "support/frames.h"
#include "support/near.h"

namespace {

TEST(Easing, MatchesTheTextbookValues) {
  const struct {
    Ease ease;
    float time, value;
  } cases[] = {{Ease::InSine, 0.5f, 0.29289f},      {Ease::OutQuad, 0.5f, 0.75f},
               {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::OutBack, 0.5f, 1.08770f},
               {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::OutBounce, 0.5f, 0.76563f},
               {Ease::OutElastic, 0.5f, 1.01563f},  {Ease::InOutBounce, 1, 1}};
  for (const auto& [ease, time, value] : cases) EXPECT_NEAR(Evaluate(ease, time), value, 1e-4);

  // Keys hold time, value and the slopes before and after. Half way the values give 0.5 and the
  // first slope adds 2 * 0.125, hence 0.75; beyond the last key its value stays.
  const Curve curve{{{0, 0, 0, 2}, {1, 1, 0, 0}}};
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.75f, 1e-5);
  EXPECT_EQ(curve.Evaluate(3), 1);
}

TEST(Tween, ReadsItsStartAfterItsDelayAndCompletesOnce) {
  auto& object = SceneObject::Create("a");
  int completions = 0;
  Tweens::Move(object, {10, 0, 0}, 1).Delayed(0.5f).OnComplete(object, [&] { ++completions; });
  RunFor(0.25);
  // Moved during the delay: the tween then starts from 2 and at half time stands at 2 + 8 * 0.75 =
  // 8.
  object.SetPosition({2, 0, 0});
  RunFor(0.75);
  EXPECT_THAT(object.Position(), Near(Vec3(8, 0, 0)));
  RunFor(0.5);
  EXPECT_EQ(completions, 1);
  RunFor(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(object.Position(), Vec3(10, 0, 0));
}

TEST(Tween, EndsSilentlyWhenKilledOrWhenItsTargetGoes) {
  auto& owner = SceneObject::Create("owner");
  auto& doomed = SceneObject::Create("doomed");
  const auto fail = [] { ADD_FAILURE() << "completed"; };
  Tweens::Scale(doomed, 2, 1).OnComplete(owner, fail);
  // Its interval ends at 0.6 seconds, when doomed is already gone, so the next step has no target
  // and the callback behind it must not run.
  Tweens::NewSequence()
      .AppendInterval(0.6f)
      .Append(Tweens::Scale(doomed, 3, 0.1f))
      .AppendCallback(owner, fail);
  Tweens::Scale(owner, 2, 1).Id("grow").OnComplete(owner, fail);
  Tweens::NewSequence()
      .AppendInterval(0.5f)
      .AppendCallback(owner,
                      [&] {
                        doomed.DestroyNow();
                        Tweens::Kill("grow");
                        // The sequence has owner as its id, so it kills itself here and the
                        // callback after this one must not run.
                        Tweens::Kill(owner);
                      })
      .AppendCallback(owner, fail)
      .Id(owner);
  RunFor(2);
  // Stopped at half a second: 1 + 0.75.
  EXPECT_THAT(owner.LocalScale(), Near(Vec3(1.75f)));
  EXPECT_EQ(Timeline::PlayingCount(), 0);
  EXPECT_EQ(Errors::UncaughtCount(), 0);
}

TEST(Sequence, PlacesAppendedJoinedAndInsertedTweens) {
  auto& object = SceneObject::Create("a");
  const auto move = [&](Axis axis, float to) {
    return Tweens::Move(object, axis, to, 1).Eased(Ease::Linear);
  };
  // The x moves run from 0 to 1 second and, after the pause and the delay, from 2.5 to 3.5. Join
  // starts y with the last appended step at 2, before that step's delay, and Insert puts z at 0.5
  // to 1.5.
  const Sequence sequence = Tweens::NewSequence()
                                .Append(move(Axis::X, 4))
                                .AppendInterval(1)
                                .Append(move(Axis::X, 8).Delayed(0.5f))
                                .Join(move(Axis::Y, 2))
                                .Insert(0.5f, move(Axis::Z, 6));
  for (const Vec3 expected : {Vec3(4, 0, 3), Vec3(4, 0, 6), Vec3(6, 2, 6), Vec3(8, 2, 6)}) {
    EXPECT_TRUE(sequence.IsPlaying());
    RunFor(1);
    EXPECT_THAT(object.Position(), Near(expected));
  }
  EXPECT_FALSE(sequence.IsPlaying());
}

TEST(Sequence, LoopsFromItsFirstStartValuesOrBackAndForth) {
  auto& restarting = SceneObject::Create("restarting");
  auto& swinging = SceneObject::Create("swinging");
  int rounds = 0;
  const auto twoSteps = [](SceneObject& object) {
    return Tweens::NewSequence()
        .Append(Tweens::Move(object, Axis::X, 1, 0.5f).Eased(Ease::Linear))
        .Append(Tweens::Move(object, Axis::X, 5, 0.5f).Eased(Ease::Linear));
  };
  twoSteps(restarting).AppendCallback(restarting, [&] { ++rounds; }).Loops(Tween::endless);
  twoSteps(swinging).Loops(Tween::endless, Repetition::BackAndForth);
  // A round lasts a second, so this is a quarter into the fourth. The restarting object is half
  // way from 0 to 1 again; the swinging one is on its way back, half way from 5 to 1.
  RunFor(3.25);
  EXPECT_EQ(rounds, 3);
  EXPECT_NEAR(restarting.Position().x, 0.5f, 1e-3);
  EXPECT_NEAR(swinging.Position().x, 3, 1e-3);
}

TEST(Tween, ShapesPassThroughTheirMiddleAndEndWhereTheyShould) {
  using Start = Tween (*)(SceneObject&);
  // The plain turn to 270 takes the short way back through 315, while Turn::Added goes forward
  // through 135.
  const struct {
    Start start;
    Vec3 (Transform::*read)() const;
    Vec3 middle, end;
  } cases[] = {
      {[](SceneObject& o) { return Tweens::Jump(o, {4, 0, 0}, 3, 1, 1); },
       &Transform::Position,
       {2, 3, 0},
       {4, 0, 0}},
      {[](SceneObject& o) { return Tweens::Path(o, {{1, 1, 0}, {2, 0, 0}}, 1); },
       &Transform::Position,
       {1, 1, 0},
       {2, 0, 0}},
      {[](SceneObject& o) { return Tweens::Rotate(o, {0, 0, 270}, 1); },
       &Transform::Euler,
       {0, 0, 315},
       {0, 0, 270}},
      {[](SceneObject& o) { return Tweens::Rotate(o, {0, 0, 270}, 1, Turn::Added); },
       &Transform::Euler,
       {0, 0, 135},
       {0, 0, 270}},
      {[](SceneObject& o) { return Tweens::PunchScale(o, Vec3(0.5f), 1, 2); }, &Transform::LocalScale,
       Vec3(1.5f), Vec3(1)},
  };
  for (const auto& [start, read, middle, end] : cases) {
    auto& object = SceneObject::Create("a");
    // Linear, so that half the time is half the way.
    start(object).Eased(Ease::Linear);
    RunFor(0.5);
    EXPECT_THAT((object.*read)(), Near(middle, 0.01f));
    RunFor(0.5);
    EXPECT_THAT((object.*read)(), Near(end));
  }

  auto& shaken = SceneObject::Create("shaken");
  Tweens::Shake(shaken, 1, {.strength = 20});
  RunFor(0.1);
  EXPECT_NEAR(glm::length(shaken.Position()), 20, 0.01);
  RunFor(0.9);
  EXPECT_THAT(shaken.Position(), Near(Vec3(0)));
}

}  // namespace
