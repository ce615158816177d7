/*
 * Takes objects out of a pool and returns them, checking the order, the reset on the way out and
 * the recycle callbacks.
 */
#include <gtest/gtest.h>

#include "foundation/pools/scene_object_pool.h"
#include "support/log_capture.h"

namespace {

struct Counter : Component, IPoolRecycle {
  void OnRecycleGet() override { ++gets; }
  void OnRecyclePut() override { ++puts; }
  int gets = 0, puts = 0;
};

TEST(SceneObjectPool, HandsOutTheLastLivingFreeObjectOnceAndThenClones) {
  SceneObject& parent = SceneObject::Create("Pool");
  parent.AddChild("Spark").Add<Counter>();
  SceneObjectPool pool({}, parent, 3);
  // Index 0 is the original and 1 to 3 are its clones. Object 1 is already free, so putting it
  // back must not make it available twice.
  const auto made = parent.Children();
  made.at(3)->DestroyNow();
  made[2]->SetLocalScale(9);
  pool.Put(made[1]);

  EXPECT_EQ(pool.Get(), made[2]);
  EXPECT_TRUE(made[2]->IsActive() && made[2]->LocalScale() == Vec3(1));
  EXPECT_EQ(pool.Get(), made[1]);
  const auto fresh = pool.Get();
  EXPECT_EQ(fresh->name, "Spark(Clone)");
  pool.PutAll();
  EXPECT_EQ(pool.Get(), fresh);
  // One get came from the cloning and one after PutAll.
  EXPECT_TRUE(fresh->Get<Counter>()->gets == 2 && fresh->Get<Counter>()->puts == 1);

  LogCapture log;
  EXPECT_FALSE(SceneObjectPool({}, {}).Get());
  EXPECT_TRUE(log.Has("CloneObject Is Null!"));
}

}  // namespace
