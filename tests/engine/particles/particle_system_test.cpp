/*
 * Plays a small effect for set times and counts its particles and its stop callbacks. The fixture
 * emits for half a second with particles that live one second, so emission ends well before the
 * effect does.
 */
#include "engine/particles/particle_system.h"

#include "engine/scene/scene_object.h"
#include "support/frames.h"
#include "support/near.h"

namespace {

// The fixture owns its callback, so that it cannot be reached once the fixture is gone.
struct ParticleSystemTest : testing::Test, Referable {
  ParticleSystemTest() {
    system.settings = {.duration = 0.5f, .burst = 3, .rate = 21, .lifetime = {1}};
    system.stopAction = ParticleSystem::StopAction::Callback;
    system.onStopped.Add(this, [this] { ++stops; });
  }

  SceneObject& object = SceneObject::Create("effect");
  ParticleSystem& system = object.Add<ParticleSystem>();
  int stops = 0;
};

TEST_F(ParticleSystemTest, StopsOnceWhenItsLastParticleIsGone) {
  RunFor(0.9);
  // The burst gives 3 and the rate 21 * 0.5 = 10.5, so 10 whole ones: 13, all younger than a
  // second.
  EXPECT_EQ(system.Particles().size(), 13u);
  RunFor(0.5);
  // At 1.4 seconds the burst is gone, but the last particle, emitted just before 0.5, still lives.
  EXPECT_TRUE(system.IsPlaying());
  EXPECT_EQ(stops, 0);
  RunFor(1);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(stops, 1);

  system.stopAction = ParticleSystem::StopAction::None;
  system.Play();
  EXPECT_TRUE(RunUntil([&] { return !system.IsPlaying(); }));
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, ALoopRunsUntilItIsStopped) {
  system.looping = true;
  system.settings.rate = 0;
  RunFor(5.25);
  // A burst comes every 0.5 seconds. At 5.25 those of 4.5 and 5.0 are alive and that of 4.0 has
  // expired, which leaves 2 * 3.
  EXPECT_EQ(system.Particles().size(), 6u);
  system.Stop();
  RunFrames();
  EXPECT_EQ(stops, 0);
  RunFor(1);
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, HidingEndsItSilentlyAndNeitherShowingNorCloningKeepsParticles) {
  RunFor(0.4);
  EXPECT_TRUE(object.Instantiate().Get<ParticleSystem>()->Particles().empty());
  object.SetActive(false);
  EXPECT_FALSE(system.IsPlaying());
  object.SetActive(true);
  RunFrames();
  // Showing the object starts the effect anew: the burst alone, as one frame is too short for the
  // rate to add a particle.
  EXPECT_EQ(system.Particles().size(), 3u);
  EXPECT_EQ(stops, 0);
}

TEST_F(ParticleSystemTest, ATrailStaysBehindItsObject) {
  system.settings = {.burst = 1, .direction = 0, .spread = 0, .speed = {2}};
  // One frame to emit and thirty to move: half a second at speed 2 puts the particle at x = 1.
  RunFrames(31);
  object.SetPosition({0, 7, 0});
  const auto place = [&] {
    return Vec2(system.WorldPlacement(system.Particles().at(0), object.WorldMatrix())[3]);
  };
  EXPECT_THAT(place(), Near(Vec2(1, 7)));
  // The same particle is placed again, now without the object's later move to y = 7.
  system.settings.followsObject = false;
  EXPECT_THAT(place(), Near(Vec2(1, 0)));
}

}  // namespace
