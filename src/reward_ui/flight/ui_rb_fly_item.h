#pragma once

#include "foundation/pools/scene_object_pool.h"
#include "ui/effects/image_burst.h"

/// A burst of coins that shrink away as they land. Its object holds the coins, at a world scale of 1.
class UIRBFlyItem : public ImageBurst, private SceneObjectPool {
 public:
  UIRBFlyItem() { dropsCloneSuffix = true; }

  /// The coin's template; when unset, the first child.
  using SceneObjectPool::cloneObject;

  /// Keeps landed coins for reuse. Without it, the first to land destroys the container and all in it.
  bool isPool = true;
  int initCacheSize = 5;

  /// For each coin that lands, and after that for the last one of a burst. A burst that ends with no coin
  /// under way hands `onAllActEnd` the container.
  Callback<SceneObject&> onActEnd;
  Callback<SceneObject&> onAllActEnd;

  Ref<SceneObject> Get();
  void Put(Ref<SceneObject> coin);

 protected:
  void OnWake() override;
  Ref<SceneObject> TakeImage() override { return Get(); }
  void EndWay(const Sequence& way, SceneObject& coin, float seconds) override;
  void OnLanded(SceneObject& coin, bool isLastOfBurst) override;
  void OnEmptied() override { onAllActEnd(Object()); }

 private:
  Vec3 originScale{1};
};
