/*
 * Builds small scenes of blocks, hinges and colliders, runs them for set times and compares poses,
 * collision messages and cast results. Block, MakeDynamic and Pin assemble the parts. The Hinges
 * fixture hangs one bar from two fixed pins, and its tests release, swing, move or destroy pieces
 * of it. Poses at rest are compared exactly where no drift is allowed, and with a tolerance
 * elsewhere.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "support/frames.h"
#include "support/near.h"

namespace {

SceneObject& Block(SceneObject& parent, Vec3 position, Vec3 size, int layer = 0) {
  auto& block = parent.AddChild("block");
  block.SetLocalPosition(position);
  block.layer = layer;
  block.Add<BoxCollider>().size = size;
  return block;
}

RigidBody& MakeDynamic(SceneObject& object) {
  auto& body = object.Add<RigidBody>();
  body.staysInPlane = true;
  body.angularDamping = body.linearDamping = 0.7f;
  return body;
}

HingeJoint& Pin(SceneObject& parent, RigidBody& bar, Vec3 position) {
  auto& pin = parent.AddChild("pin");
  pin.SetLocalPosition(position);
  // A kinematic body is not moved by forces, so the pin holds its place while the bar pulls on it.
  pin.Add<RigidBody>().isKinematic = true;
  auto& hinge = pin.Add<HingeJoint>();
  hinge.Connect(bar);
  return hinge;
}

// Members are made in the order they are declared: the bar needs the board, and the pins need the
// bar's body.
struct Hinges : testing::Test {
  SceneObject& board = SceneObject::Create("board");
  SceneObject& bar = Block(board, {0, 0, 0}, {4, 1, 1});
  RigidBody& body = MakeDynamic(bar);
  HingeJoint& left = Pin(board, body, {-1.5f, 0, 0});
  HingeJoint& right = Pin(board, body, {1.5f, 0, 0});
};

TEST_F(Hinges, ABarStandsOnTwoHangsFromOneAndFallsFromNone) {
  RunFor(5);
  EXPECT_THAT(bar.Position(), Near(Vec3(0)));

  right.Object().Remove(right);
  RunFor(15);
  // The left pin sits 1.5 from the bar's middle, so the bar at rest hangs with its middle 1.5
  // straight below the pin.
  EXPECT_THAT(bar.Position(), Near(Vec3(-1.5f, -1.5f, 0), 0.03f));

  left.Connect(nullptr);
  RunFor(1);
  EXPECT_LT(bar.Position().y, -4);
}

TEST_F(Hinges, ASwingComesToRestAndTheBarThenKeepsStillToTheBit) {
  right.Connect(nullptr);
  RunFor(15);
  const Vec3 position = bar.Position();
  const Quat rotation = bar.Rotation();
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames();
    // Compared without a tolerance, so even the smallest jitter of a resting body fails.
    ASSERT_EQ(bar.Position(), position) << "frame " << frame;
    ASSERT_EQ(bar.Rotation(), rotation) << "frame " << frame;
  }
}

TEST_F(Hinges, ABarAtRestKeepsStillWhileOneHingedToItSwings) {
  // Hinged at the bar's middle by its left end, and kept out of the bar's way.
  SceneObject& arm = Block(board, {1.5f, 0, 0}, {3, 0.5f, 0.5f}, 5);
  // The bar is on layer 0, which this mask leaves out; otherwise the overlapping blocks would push
  // each other apart.
  MakeDynamic(arm).collidesWith = MaskOf(5);
  bar.Add<HingeJoint>().Connect(arm.Get<RigidBody>());
  RunFor(0.5);
  const Vec3 position = bar.Position();
  const Quat rotation = bar.Rotation();
  const Vec3 armPosition = arm.Position();
  RunFor(0.5);
  // Proves that the arm really swung, without which the still bar would show nothing.
  EXPECT_GT(glm::distance(arm.Position(), armPosition), 0.1f);
  EXPECT_EQ(bar.Position(), position);
  EXPECT_EQ(bar.Rotation(), rotation);
}

TEST_F(Hinges, ABarStaysAtRestWhileItsParentIsTweened) {
  RunFor(3);
  // This easing overshoots at both ends, so the board also reverses while it carries the bar.
  Tweens::Move(board, Axis::X, -20, 1).Eased(Ease::InOutBack);
  // Ninety frames outlast the tween of one second, so the bar is also watched after the board
  // stops.
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames();
    ASSERT_THAT(bar.LocalPosition(), Near(Vec3(0), 0.005f)) << "frame " << frame;
  }
  EXPECT_NEAR(bar.Position().x, -20, 0.005);
}

TEST_F(Hinges, EitherEndOfAJointMayBeDestroyed) {
  RunFrames();
  left.Object().DestroyNow();
  RunFrames();
  bar.DestroyNow();
  RunFrames(2);
  // The hinge outlives the bar it held and must then report no body.
  EXPECT_FALSE(right.ConnectedBody());
  EXPECT_THAT(Physics::CastRay({{0, 0, -5}}), testing::IsEmpty());
}

struct Bumps : Component, CollisionListener {
  std::vector<std::string> tags;

  void OnCollisionEnter(SceneObject& other) override {
    tags.push_back(other.tag);
    // Destroys the object from within its own collision callback, which the physics step has to
    // survive.
    if (other.tag == "Lava") Object().DestroyNow();
  }
};

TEST(Collisions, FollowTheLayersAndAreToldOnce) {
  auto& root = SceneObject::Create("root");
  Block(root, {0, -2, 0}, {9, 1, 9}, 1).tag = "Ghost";
  auto& floor = Block(root, {0, -4, 0}, {9, 1, 9}, 2);
  floor.tag = "Floor";
  Block(root, {0, -8, 0}, {9, 1, 9}, 2).tag = "Lava";
  // Held by Ref because the crate is destroyed during the test, and the last check asks whether it
  // still exists.
  const Ref<SceneObject> crate = Block(root, {0, 0, 0}, {1, 1, 1});
  MakeDynamic(*crate).collidesWith = MaskOf(2);
  const auto& bumps = crate->Add<Bumps>();
  RunFor(6);
  // Ghost is on layer 1, outside the crate's mask, so the crate falls through it. Resting on the
  // floor for seconds adds no second message.
  EXPECT_THAT(bumps.tags, testing::ElementsAre("Floor"));
  // The floor's top is at -3.5 and the crate is half a unit from middle to base.
  EXPECT_NEAR(crate->Position().y, -3, 0.03);

  // The resting crate must start to fall again once its support is gone, and so reach the lava.
  floor.SetActive(false);
  RunFor(3);
  EXPECT_FALSE(crate);
}

TEST(Casts, FindEachColliderOfACompoundNearestFirst) {
  auto& root = SceneObject::Create("root");
  root.Add<RigidBody>().isKinematic = true;
  auto& far = Block(root, {0, 0, 500}, {2, 2, 2}, 1);
  auto& ball = root.AddChild("ball").Add<SphereCollider>();
  ball.center = {0.7f, 0, 5};

  // The ball lies 0.7 off the axis: the thin ray misses it, while a sphere of radius 0.25 touches
  // it.
  EXPECT_EQ(Physics::CastRay({}).size(), 1u);
  const auto hits = Physics::CastSphere({}, 0.25f);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, ball);
  EXPECT_EQ(hits[1].collider, far.Get<Collider>());
  // The near face is at 500 - 1 = 499, and the sphere touches it 0.25 earlier.
  EXPECT_NEAR(hits[1].distance, 498.75f, 0.01);
  EXPECT_EQ(Physics::CastSphere({}, 0.25f, MaskOf(1)).size(), 1u);
  EXPECT_EQ(Physics::CastSphere({}, 0.25f, allLayers, 100).size(), 1u);

  ball.SetEnabled(false);
  EXPECT_EQ(Physics::CastSphere({}, 0.25f).size(), 1u);
}

TEST(Casts, FollowAColliderThatIsScaledItselfOrThroughItsBody) {
  auto& root = SceneObject::Create("root");
  root.Add<RigidBody>().isKinematic = true;
  auto& block = Block(root, {0, 0, 10}, {2, 2, 2});
  EXPECT_NEAR(Physics::CastRay({}).at(0).distance, 9, 0.01);
  root.SetLocalScale(2);
  // Scaling the root moves the block's middle to 20 and doubles its half size to 2, so the face is
  // at 18. Halving the block below brings the half size back to 1 and the face to 19.
  EXPECT_NEAR(Physics::CastRay({}).at(0).distance, 18, 0.01);
  block.SetLocalScale(0.5f);
  EXPECT_NEAR(Physics::CastRay({}).at(0).distance, 19, 0.01);
}

}  // namespace
