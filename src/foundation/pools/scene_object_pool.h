#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

/// For a component of a pooled object.
struct IPoolRecycle {
  virtual ~IPoolRecycle() = default;
  virtual void OnRecycleGet() = 0;
  virtual void OnRecyclePut() = 0;
};

/// Takes every "(Clone)" out of the object's name.
void DropCloneSuffix(SceneObject& object);

/// Clones of a template under one parent, hidden while they are free. The last put is handed out first.
class SceneObjectPool {
 public:
  /// Without a template, the parent's first child becomes it and is hidden. Starts with `cacheCount` free
  /// clones.
  SceneObjectPool(Ref<SceneObject> cloneObject, Ref<SceneObject> parent, int cacheCount = 3,
                  int maxPoolCount = -1);
  virtual ~SceneObjectPool() = default;

  /// Active, with the template's scale and pose. Empty, with a warning, when there is no template.
  Ref<SceneObject> Get();
  void Put(Ref<SceneObject> obj);

  /// Puts every active child of the parent.
  void PutAll();

  /// Forgets the free objects, and with `destroyAll` destroys them.
  void Clear(bool destroyAll = true);

  Ref<SceneObject> cloneObject;
  Ref<SceneObject> parent;

  /// After a put, the parent's child count.
  int cacheCount = 0;

  /// Not enforced.
  int maxPoolCount = -1;

 protected:
  SceneObjectPool() = default;

  /// Without a template, makes the parent's first child the template and hides it.
  void FindTemplate();

  /// The last step of a get, and the first of a put.
  virtual void OnGet(SceneObject& object);
  virtual void OnPut(SceneObject& object);

  bool dropsCloneSuffix = false;
  std::vector<Ref<SceneObject>> stack;
};
