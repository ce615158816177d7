/*
 * Samples a burst of flying images and a stepped animation at chosen moments. The burst hands each
 * image to a callback as it is emitted, and the tests keep those references to look at place and
 * scale later; a second callback counts finished bursts. The animation test reads one object's
 * scale, alpha and rotation between its steps.
 */
#include "ui/animation/ui_bhv_amn.h"
#include "ui/effects/ui_image_fly_to.h"
#include "ui_fixture.h"

namespace {

using OrvixUI::UIImageFlyTo;

// The fixture owns the callbacks, so that none can reach it once it is gone.
struct Bursts : UiFixture, Referable {
  Bursts() {
    SceneObject& object = Row(1);
    object.Child(0).SetLocalScale(2);
    object.Add<OrvixBehaviour::BhvEasyPool>();
    burst = object.Add<UIImageFlyTo>();
    burst->targetObject = Box(root, {}, {0, 600});
    burst->onParticleEmit = {this, [this](SceneObject& image, int, int) { images.push_back(image); }};
    burst->onAllActEnd = {this, [this] { ++ends; }};
  }

  Ref<UIImageFlyTo> burst;
  std::vector<Ref<SceneObject>> images;
  int ends = 0;
};

TEST_F(Bursts, FlyOneByOneToTheTargetAndGoBackToThePool) {
  burst->Emit(0, 0);
  EXPECT_EQ(images.at(0)->LocalScale(), Vec3(0));
  RunFor(0.3);
  EXPECT_EQ(images[0]->LocalScale(), Vec3(2));
  EXPECT_THAT(images[0]->Position(), Near(Vec3(center, 0)));
  RunFor(1.4);
  EXPECT_EQ(ends, 0);
  RunFor(0.2);
  EXPECT_EQ(ends, 1);
  ASSERT_EQ(images.size(), 10u);
  // The last image has arrived too: the target's 600 canvas units above the centre are 300 pixels,
  // as the canvas is drawn at half size.
  EXPECT_THAT(images[9]->Position(), Near(Vec3(270, 800, 0)));
  // Eleven children are the one from the fixture and ten emitted images, all switched off again.
  EXPECT_EQ(Shown(burst->Object()), std::string(11, '0'));
}

TEST_F(Bursts, SpreadOnACircleOrAQuarterOfOne) {
  burst->radiusMin = 100;
  // Flight starts long after the sample at 0.6 s, so the images still stand where they spawned.
  burst->moveDelayTime = 5;
  burst->emitTime = 0;
  // A radius of 100 is 50 pixels. Four images on a full circle are 90 degrees apart, so the second
  // is at (0, 50); on a quarter they are 22.5 apart, which gives 50 times the cosine and sine of
  // 22.5.
  for (const auto& [type, second] : {std::pair{UIImageFlyTo::SpawnType::Explode, Vec2(0, 50)},
                                     {UIImageFlyTo::SpawnType::Drop, Vec2(46.194f, 19.134f)}}) {
    images.clear();
    burst->spawnType = type;
    burst->Emit(4);
    RunFor(0.6);
    EXPECT_THAT(Vec2(images.at(1)->Position()) - center, Near(second));
  }
}

using StepAnimation = UiFixture;

TEST_F(StepAnimation, PlaysByPriorityAndCallsBackAtTheEnd) {
  SceneObject& star = Box(root, {10, 10});
  auto& animation = star.Add<UIBhvAmn>();
  using enum E_ActionType;
  // The rotation is listed first but has the highest priority number and is appended, so it waits
  // for the scale and alpha steps, which run together.
  animation.bhvItemArr = {{.actionType = Rotate,
                           .from = {0, 0, 45},
                           .to = {0, 0, 90},
                           .joinType = E_UIBhvAmn::Append,
                           .runTime = 0.5f,
                           .priority = 3},
                          {.actionType = Scale, .from = Vec3(3), .to = Vec3(1), .runTime = 0.3f},
                          {.actionType = Alpha, .to = {0, 0, 1}, .runTime = 0.3f, .priority = 2}};
  bool ended = false;
  EXPECT_EQ(animation.Act({{}, [&] { ended = true; }}), 0.5f);
  EXPECT_EQ(star.Get<Image>()->color.a, 0);
  RunFor(0.3);
  EXPECT_THAT(star.LocalScale(), Near(Vec3(1)));
  EXPECT_NEAR(star.Get<Image>()->color.a, 1, 1e-3);
  EXPECT_NEAR(star.LocalEuler().z, 45, 0.01);
  // Now at 0.75 s. The first steps take 0.3 s and the rotation 0.5 s, so the end comes at 0.8 s.
  RunFor(0.45);
  EXPECT_FALSE(ended);
  RunFor(0.1);
  EXPECT_TRUE(ended);
  // The rotation turns by its end value from its start value: 45 + 90.
  EXPECT_NEAR(star.LocalEuler().z, 135, 0.01);
}

}  // namespace
