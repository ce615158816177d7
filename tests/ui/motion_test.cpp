/*
 * Runs movement components for a set stretch of simulated time and compares the resulting
 * positions and angles with values worked out by hand. Most tests share a mover at the origin and
 * a goal five units along x, and add the component under test to one of them. The table of steady
 * movers creates a fresh object for each row instead. Settings come first, then RunFor or
 * RunFrames lets the component act, then the checks read the object.
 */
#include "ui/motion/bhv_angle_clamp.h"
#include "ui/motion/bhv_bullet.h"
#include "ui/motion/bhv_camera_follow.h"
#include "ui/motion/bhv_move_to.h"
#include "ui/motion/bhv_pin.h"
#include "ui/motion/bhv_shake.h"
#include "ui/motion/bhv_track_to.h"
#include "ui/motion/rotators.h"
#include "ui_fixture.h"

namespace {

using namespace OrvixBehaviour;

struct Motion : UiFixture {
  Motion() { goal.SetPosition({5, 0, 0}); }

  SceneObject& object = SceneObject::Create("mover");
  SceneObject& goal = SceneObject::Create("goal");
};

TEST_F(Motion, MoverFacesItsTargetAndArrivesOnce) {
  auto& mover = object.Add<BhvMoveTo>();
  int arrivals = 0;
  mover.onFinishEvents.Add({}, [&] { ++arrivals; });
  mover.MoveToObject(goal);
  // The mover covers one unit a second, so the goal at distance 5 is not reached yet. The later 4
  // seconds bring the total to 6, past the arrival, which leaves time for a second event to show
  // up.
  RunFor(2);
  EXPECT_THAT(object.Position(), Near(Vec3(2, 0, 0)));
  EXPECT_NEAR(object.Euler().y, 90, 0.01);
  RunFor(4);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(Motion, TrackerSteersHitsAndCancels) {
  auto& tracker = object.Add<BhvTrackTo>();
  std::string story;
  tracker.onHitTarget = {{}, [&] { story += "hit "; }};
  tracker.onCancelTarget = {{}, [&] { story += "cancel "; }};
  tracker.Track(goal);
  // A single frame from yaw 0: the goal lies at 90 degrees, and 90 / 5 = 18.
  RunFrames();
  EXPECT_NEAR(object.Euler().y, 18, 0.01) << "a fifth of the angle at distance 5";
  RunFor(1);

  // Tracking from the goal's own position must count as a hit without moving the object, although
  // there is no direction to steer in.
  object.SetPosition(goal.Position());
  tracker.Track(goal);
  RunFrames();
  EXPECT_EQ(object.Position(), goal.Position());

  tracker.mode2d = true;
  tracker.Track(Vec3(5, -10, 0));
  RunFor(2);
  EXPECT_THAT(object.Position(), Near(Vec3(5, -10, 0), 0.5f));

  tracker.Track(goal);
  goal.SetActive(false);
  RunFor(1);
  // One hit each for the goal, the zero distance and the 2D point. The fourth run ends in a cancel
  // because its target was deactivated on the way.
  EXPECT_EQ(story, "hit hit hit cancel ");
}

TEST_F(Motion, CameraTrailsBehindATurnedTarget) {
  goal.SetEuler({0, 270, 0});
  auto& follow = object.Add<BhvCameraFollow>();
  follow.Follow(goal, {0, 0, -1});
  follow.SetRotateSpeedUp(2);
  // The offset turns with the goal: one unit behind yaw 270 is (6, 0, 0). One frame covers a sixth
  // of both ways, 6 / 6 = 1 in position and 90 / 6 = 15 in yaw, turning down from 360 to 345
  // because that is the shorter way to 270.
  RunFrames();
  EXPECT_THAT(object.Position(), Near(Vec3(1, 0, 0)));
  EXPECT_NEAR(object.Euler().y, 345, 0.01);
  RunFor(2);
  EXPECT_THAT(object.Position(), Near(Vec3(6, 0, 0)));
  EXPECT_EQ(follow.followLerpSpeedPlus, 1);
}

TEST_F(Motion, SteadyMoversAreWhereTheyShouldBeAfterASecond) {
  struct Case {
    std::function<void(SceneObject&)> add;
    Vec3 position, forward;
  };
  const auto around = [&](SceneObject& o) -> BhvRotateAround& {
    auto& orbit = o.Add<BhvRotateAround>();
    // The axis has length 2 on purpose of the check: a quarter turn at speed 90 shows that its
    // length does not scale the angle.
    orbit.rotateAxis = {0, 2, 0};
    orbit.speed = 90;
    return orbit;
  };
  // Each starts at the origin, facing along x.
  const Case cases[] = {
      {[](SceneObject& o) { o.Add<BhvBullet>().acceleration = 0; }, {1, -9.8f, 0}, {1, 0, 0}},
      {[&](SceneObject& o) { o.Add<BhvPin>().Pin(goal); }, {5, 0, 0}, {1, 0, 0}},
      {[](SceneObject& o) { o.Add<BhvRotate>().angle = {90, 0, 0}; }, {}, {0, -1, 0}},
      {[](SceneObject& o) { o.Add<BhvRotateAlone>().speed = 90; }, {}, {0, 0, -1}},
      {[&](SceneObject& o) { around(o).pivot = goal; }, {5, 0, 5}, {0, 0, -1}},
      {around, {}, {1, 0, 0}}};
  // BhvRotate ends facing down because it pitches about the object's own axis; a turn about the
  // world's x axis would leave forward at (1, 0, 0). The last row has no pivot and must stay as it
  // was.
  for (const Case& c : cases) {
    SceneObject& mover = SceneObject::Create("mover");
    mover.SetEuler({0, 90, 0});
    c.add(mover);
    RunFor(1);
    EXPECT_THAT(mover.Position(), Near(c.position));
    EXPECT_THAT(mover.Rotation() * Vec3(0, 0, 1), Near(c.forward));
  }
}

TEST_F(Motion, AnglesAreClampedAroundZero) {
  object.Add<BhvAngleClamp>().clampData = {{.clampStart = -30, .clampEnd = 30}};
  // Yaw is read as a signed angle: 350 is -10 and stays, 200 is -160 and stops at -30, which reads
  // as 330.
  for (const auto& [yaw, clamped] : {std::pair{350, 350}, {200, 330}, {100, 30}}) {
    object.SetEuler({0, yaw, 0});
    RunFrames();
    EXPECT_NEAR(object.Euler().y, clamped, 0.01);
  }
}

TEST_F(Motion, AShakeEndsWhereTheFirstOneBegan) {
  auto& shake = goal.Add<BhvShake>();
  shake.Shake(0, 2);
  RunFor(0.4);
  EXPECT_NE(goal.Position(), Vec3(5, 0, 0));
  shake.decayMode = true;
  // The second shake starts while the object is displaced, so it must keep the rest position of
  // the first instead of taking the current one.
  shake.Shake(10, 1);
  // 0.05 falls below 0.01 after 161 losses of 1 %.
  RunFrames(160);
  // After 160 losses the strength is about 0.010014, still just above the bound.
  EXPECT_TRUE(shake.IsShaking());
  RunFrames();
  EXPECT_EQ(goal.Position(), Vec3(5, 0, 0));
}

}  // namespace
