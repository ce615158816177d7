#pragma once

#include <map>

#include "ui/pools/bhv_easy_pool.h"

/// Named pools, each made on first demand on an object of its own under one root.
class PoolFactory {
 public:
  using Pool = OrvixBehaviour::BhvEasyPool;
  using LoadTemplateDelegate = std::function<Ref<SceneObject>(const std::string& poolName)>;

  /// A pool's template is the resource of its name in that folder.
  PoolFactory(Ref<SceneObject> root, std::string resourceRootPath);
  PoolFactory(Ref<SceneObject> root, LoadTemplateDelegate loadTemplateDelegate);

  /// The pool that has the name already, if any. Empty, with a warning, when there is no template.
  Ref<Pool> CreatePool(const std::string& poolName, int initCacheSize);
  Ref<Pool> GetPool(const std::string& poolName);

  /// Empty when no object is free and the pool held more than `cacheMax` at its last put; 0 is no limit.
  Ref<SceneObject> GetObjectFromPool(const std::string& poolName, int cacheMax = 0);
  void PutObjectToPool(const std::string& poolName, Ref<SceneObject> obj);

  void ClearAll();

 private:
  Ref<SceneObject> parent;
  std::string templateRootPath;
  LoadTemplateDelegate loadDelegate;
  std::map<std::string, Ref<Pool>> pools;
};
