#pragma once

#include "engine/async/task.h"
#include "foundation/pools/scene_object_pool.h"

namespace OrvixBehaviour {

/// A pool whose free objects are hidden children of its own object. The last put is handed out first.
class BhvEasyPool : public Component, private SceneObjectPool {
 public:
  /// For a component of an object in this kind of pool: the one interface of every pool.
  using IPoolRecycle = ::IPoolRecycle;

  BhvEasyPool() { dropsCloneSuffix = true; }

  /// When unset, the first child becomes the template and is hidden.
  using SceneObjectPool::cloneObject;
  /// The number of children after the last put.
  using SceneObjectPool::cacheCount;
  /// The number of children that the pool is filled to when it wakes.
  int initCacheSize = 5;

  /// Adds `count` free clones to whatever the pool holds.
  void Init(Ref<SceneObject> source, int count);

  /// Active, under the pool, with the template's name, scale and pose. Empty, with a warning, when there is
  /// no template.
  Ref<SceneObject> Get() { return Pool().Get(); }
  void Put(Ref<SceneObject> obj) { Pool().Put(obj); }

  /// After `time` seconds, unless the pool is hidden first.
  Routine Put(Ref<SceneObject> obj, float time);

  /// Puts every active child.
  void PutAll() { Pool().PutAll(); }

  bool HasFree() const;

  /// Destroys every child but the template, free or not.
  void ClearAll();

  /// Takes from the pool or gives to it until `layout` has `maxCount` children.
  void FillChild(Ref<SceneObject> layout, int maxCount);

 protected:
  void OnWake() override;
  void OnDestroy() override { stack.clear(); }

 private:
  /// Usable before the component has woken.
  SceneObjectPool& Pool();
};

}  // namespace OrvixBehaviour
