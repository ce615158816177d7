/*
 * Feeds pointer, wheel and acceleration events to small interactive components and checks what
 * they turn, move or raise. The fixture adds a camera on a rig, which the orbit test turns and
 * against which world objects are measured. Gestures are given in screen pixels, whereas colliders
 * and sprites are placed in world units, so a distance has to be converted when the two meet.
 */
#include "engine/canvas/controls/button.h"
#include "engine/physics/flat_box_collider.h"
#include "ui/gadgets/camera_surround.h"
#include "ui/gadgets/input_phone_vibrate.h"
#include "ui/gadgets/steering_wheel.h"
#include "ui/gadgets/ui_button_slider.h"
#include "ui/layout/ui_wall.h"
#include "ui/pointer/ui_drag_raycast.h"
#include "ui_fixture.h"

namespace {

using namespace OrvixUI;
using namespace Orvix::DragRaycast;
using Kind = InputEvent::Kind;

struct Gadgets : UiFixture {
  // Set back from z = 0, where the floor and the drag target stand.
  Gadgets() { camera.Object().SetLocalPosition({0, 0, -10}); }

  SceneObject& rig = SceneObject::Create("rig");
  /// A world unit is 100 pixels.
  Camera& camera = rig.AddChild("camera").Add<Camera>();
};

TEST_F(Gadgets, SliderButtonMovesItsKnob) {
  auto& knob = Row(2);
  auto& box = Box(root, {100, 100});
  box.Add<Button>();
  auto& slider = box.Add<UIButtonSlider>();
  slider.sliderImage = knob.Add<UISwitchChild>();
  slider.localPosArr = {{0, 300, 0}, {0, 400, 0}};
  for (const int state : {1, 0}) {
    Tap(box);
    // Long enough for the slide to finish, as the position is compared exactly.
    RunFor(0.4);
    EXPECT_EQ(Shown(knob), state ? "01" : "10");
    EXPECT_EQ(knob.LocalPosition(), slider.localPosArr[state]);
  }
}

TEST_F(Gadgets, WheelTurnsByItsSideUpToItsLock) {
  auto& wheel = Box(root, {600, 600}).Add<SteeringWheel>();
  wheel.backGround = wheel.Object().AddChild("picture");
  // A press 10 pixels from the middle turns nothing. The second drag sweeps about 101 degrees and
  // is stopped at 89.9; the third goes from 180 to 135 degrees, which is -45.
  const std::tuple<Vec2, Vec2, float> cases[] = {
      {{10, 0}, {0, 100}, 0}, {{100, 0}, {-20, 100}, 89.9f}, {{-100, 0}, {-100, 100}, -45}};
  for (const auto& [from, to, angle] : cases) {
    Pull(center + from, center + to);
    // The value has the opposite sign to the angle: a turn of -45 degrees gives 0.5.
    EXPECT_NEAR(wheel.Value(), -angle / 90, 1e-4);
    Point(Kind::PointerUp, center + to);
    // Once released the wheel swings back upright, so the next case starts from 0.
    RunFor(3);
    EXPECT_NEAR(DeltaAngle(0, wheel.backGround->Euler().z), 0, 0.01);
  }
}

TEST_F(Gadgets, RigOrbitsZoomsAndResets) {
  auto& orbit = rig.Add<CameraSurround>();
  Pull(center, center + Vec2(100, -200));
  Point(Kind::PointerUp, center);
  Input::Push({.kind = Kind::Wheel, .wheel = {0, 100}});
  // Gives the orbit and the zoom time to glide to rest. The 100 pixels sideways end as 20 degrees
  // about y.
  RunFor(3);
  EXPECT_THAT(rig.Euler(), Near(Vec3(7.3f, 20, 0), 0.01f));
  EXPECT_NEAR(camera.orthographicSize, 10, 0.01);
  Input::Push({.kind = Kind::PointerDown, .button = PointerButton::Middle});
  RunFrames();
  EXPECT_EQ(orbit.cameraScaler, 1);
}

TEST_F(Gadgets, OnlyARiseCountsAsAShake) {
  int shakes = 0;
  rig.Add<InputPhoneVibrate>().OnPhoneVibrate.Add({}, [&] { ++shakes; });
  for (const float x : {1.5f, 0.0f, 0.5f}) {
    Input::Push({.kind = Kind::Acceleration, .acceleration = {x, 0, 0}});
    RunFrames(2);
  }
  EXPECT_EQ(shakes, 1);
}

TEST_F(Gadgets, WallsStandAtTheEdgesOfTheScreen) {
  auto& walls = SceneObject::Create("walls");
  for (int i = 0; i < 3; ++i) walls.Add<FlatBoxCollider>().SetBox({}, {1, 20});
  auto& floor = SceneObject::Create("floor").Add<SpriteRenderer>();
  floor.sprite = Square(200);
  floor.Object().SetPosition({0, -4, 0});
  walls.Add<UIWall>().srBottom = floor;
  RunFrames(2);
  // The floor sprite is 200 pixels or 2 units high and centred at -4, so its top is at -3 and the
  // lower wall is hit after 3 units.
  for (const auto& [way, distance] :
       {std::pair{Vec3(-1, 0, 0), 2.95f}, {Vec3(1, 0, 0), 2.95f}, {Vec3(0, -1, 0), 3.0f}}) {
    EXPECT_NEAR(Physics::CastRay({{0, 0, 5}, way}).at(0).distance, distance, 0.02);
  }
}

TEST_F(Gadgets, ADraggedIconHitsReceiversOfItsTags) {
  auto& target = SceneObject::Create("target");
  target.SetPosition({0, 3, 0});
  target.Add<BoxCollider>();
  auto& receiver = target.Add<DragRaycastReceiver>();
  receiver.receiveTag = "key";
  int exits = 0;
  receiver.onRaycastExit.Add({}, [&] { ++exits; });
  auto& drag = Box(root, {100, 100}).Add<UIDragRaycast>();
  // 300 pixels up are 3 units, right onto the target. The drag has no tags yet, so nothing is hit.
  Pull(center, center + Vec2(0, 300));
  EXPECT_FALSE(receiver.isRaycastHit);
  // Tags given in the middle of a drag take effect without a new press.
  drag.emitTags = {"key"};
  RunFor(1);
  Point(Kind::PointerUp, center + Vec2(0, 300));
  // The release puts the icon back at once, but the receiver hears of the exit only some frames
  // later. That it hears of one at all shows that it had been hit.
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(drag.mIcon->LocalPosition(), Vec3(0));
  RunFor(0.3);
  EXPECT_EQ(exits, 1);
}

}  // namespace
