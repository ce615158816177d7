/*
 * Checks how objects are lent out, taken back and timed by the pools and the effect manager. A
 * row's first child serves as the template of its pool, which fills itself with inactive copies
 * when it is added. Objects then go out through Get and come back through Put, a countdown or the
 * end of an effect, and the tests compare references to see that the same object is used again.
 */
#include "engine/scene/scenes.h"
#include "support/log_capture.h"
#include "ui/pools/effect_manager.h"
#include "ui/pools/life_span.h"
#include "ui_fixture.h"

namespace {

using namespace OrvixBehaviour;
using Pools = UiFixture;

TEST_F(Pools, FillAsTheyWakeAndSkipWhatWasDestroyedWhileFree) {
  auto& holder = Row(1);
  auto& pool = holder.Add<BhvEasyPool>();
  EXPECT_EQ(Shown(holder), "00000");
  holder.Child(4).DestroyNow();
  const auto taken = pool.Get();
  // The last free copy goes out first. Child 4 would have been next but is destroyed, so the pool
  // has to pass over its dead entry and hand out child 3.
  EXPECT_EQ(taken, holder.Child(3));
  EXPECT_EQ(taken->name, "0");

  auto& layout = Row(5);
  pool.FillChild(layout, 3);
  // The layout had five children and needs three, so the two surplus ones move into the pool's
  // holder and lie there inactive. That makes six in the holder, with only the copy taken earlier
  // active.
  EXPECT_EQ(Shown(layout) + " " + Shown(holder), "111 000100");
  pool.FillChild(layout, 4);
  EXPECT_EQ(Shown(layout), "1111");

  pool.ClearAll();
  RunFrames();
  // Just the template is left: the copy that was taken and never put back is cleared as well.
  EXPECT_EQ(holder.ChildCount(), 1);
  const LogCapture log;
  EXPECT_FALSE(root.AddChild("empty").Add<BhvEasyPool>().Get());
  EXPECT_TRUE(log.Has("no template"));
}

TEST_F(Pools, TellTheirObjectsAndGiveThemTheTemplatesScaleWhereverTheyHaveBeen) {
  // The foundation's interface, which every pool tells.
  struct Diary : Component, IPoolRecycle {
    void OnRecycleGet() override { story += "get "; }
    void OnRecyclePut() override { story += "put "; }
    std::string story;
  };
  auto& holder = Row(1);
  holder.Child(0).SetLocalScale(2);
  holder.Child(0).Add<Diary>();
  auto& pool = holder.Add<BhvEasyPool>();
  const auto taken = pool.Get();

  auto& collapsed = root.AddChild("collapsed");
  // Under a parent of scale 0 the copy's former size cannot be worked back from its world scale,
  // so the pool has to take the 2 from its template.
  collapsed.SetLocalScale(0);
  taken->SetParent(collapsed);
  pool.Put(taken, 1);
  // Runs past the delay of 1 second given to Put, so that the copy is free again for the next Get.
  RunFor(1.1);
  ASSERT_EQ(pool.Get(), taken);
  EXPECT_EQ(taken->LocalScale(), Vec3(2));
  EXPECT_THAT(taken->Position(), Near(holder.Child(0).Position()));
  // The first "put" comes from filling the pool, before the copy was ever handed out.
  EXPECT_EQ(taken->Get<Diary>()->story, "put get put get ");
}

TEST_F(Pools, CountdownsRecycleHideOrDestroy) {
  auto& holder = Row(1);
  holder.Child(0).Add<BhvEasyRecycle>();
  const auto pooled = holder.Add<BhvEasyPool>().Get();
  const Ref<SceneObject> stray = root.AddChild("stray").Add<BhvEasyRecycle>().Object();
  auto& hidden = root.AddChild("hidden").Add<BhvLifeTime>();
  hidden.destoryMode = BhvLifeTime::DestoryMode::Hide;
  RunFor(0.95);
  EXPECT_TRUE(pooled->IsActive() && stray && hidden.Object().IsActive());
  RunFor(0.1);
  // One countdown has three endings: the pooled copy is only deactivated, the stray without a pool
  // is destroyed, and the third is hidden. Its lifeTime still reads 1, so the countdown does not
  // use up the setting.
  EXPECT_FALSE(pooled->IsActive() || stray || hidden.Object().IsActive());
  EXPECT_EQ(hidden.lifeTime, 1);
}

TEST_F(Pools, FactoryRefusesAboveItsLimitAndWithoutATemplate) {
  const LogCapture log;
  Resources::RegisterTemplate("Pool/coin", [](SceneObject&) {});
  PoolFactory factory(root, "Pool");
  EXPECT_FALSE(factory.GetObjectFromPool("lost"));
  EXPECT_TRUE(log.Has("Pool/lost"));

  Ref<SceneObject> last;
  // Six fit under a limit of 5, because growth is refused only once the pool holds more than the
  // limit. At the sixth request it holds 5, at the next one 6.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(last = factory.GetObjectFromPool("coin", 5));
  factory.PutObjectToPool("coin", last);
  // A free object is handed out even though the pool is above its limit, since nothing new has to
  // be made.
  EXPECT_EQ(factory.GetObjectFromPool("coin", 5), last);
  EXPECT_FALSE(factory.GetObjectFromPool("coin", 5));
  EXPECT_TRUE(factory.GetObjectFromPool("coin", 6))
      << "a limit that the pool only reaches still lets it grow";
  EXPECT_TRUE(factory.GetObjectFromPool("coin", 0));
}

TEST_F(Pools, AnEffectShrinksAndComesBackWhenItStops) {
  Resources::RegisterTemplate("sfx/spark", [](SceneObject& spark) {
    spark.Add<ParticleSystem>().settings = {.duration = 0.1f, .burst = 3, .lifetime = {0.2f}};
  });
  auto& manager = SceneObject::Create("effects").Add<EffectManager>();
  const auto effect = manager.AddParticlesAt(root, "spark");
  effect->FadeAnimation = true;
  EXPECT_EQ(manager.GetParticlesAt(root, "spark"), effect);
  // The particles have died by now and the effect is shrinking, but it still hangs under root.
  RunFor(0.5);
  EXPECT_LT(root.Child(0).LocalScale().x, 1);
  RunFor(0.4);
  EXPECT_EQ(root.ChildCount(), 0);

  EXPECT_EQ(manager.GetParticles("spark"), effect);
  // The shrunken scale has to be reset before reuse, or the effect would come back tiny.
  EXPECT_EQ(effect->Object().LocalScale(), Vec3(1));
  effect->SetLoop(true).SetLifeTime(2).FadeAnimation = false;
  RunFor(1.9);
  EXPECT_TRUE(effect->Object().IsActive());
  RunFor(0.2);
  EXPECT_FALSE(effect->Object().IsActive());
}

}  // namespace
