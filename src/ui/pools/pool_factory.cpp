/*
 * Maps names to pools that are made when first asked for. Taking and putting both go through
 * `GetPool`, which falls back to `CreatePool`, so even a put under a new name loads a template and
 * builds a pool.
 */
#include "ui/pools/pool_factory.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace {

constexpr int defaultCacheSize = 3;

}  // namespace

PoolFactory::PoolFactory(Ref<SceneObject> root, std::string resourceRootPath)
    : parent(root), templateRootPath(std::move(resourceRootPath)) {}

PoolFactory::PoolFactory(Ref<SceneObject> root, LoadTemplateDelegate loadTemplateDelegate)
    : parent(root), loadDelegate(std::move(loadTemplateDelegate)) {}

Ref<PoolFactory::Pool> PoolFactory::CreatePool(const std::string& poolName, int initCacheSize) {
  // A missing name gets an empty entry here. If loading fails the entry stays empty, so the next
  // demand tries again.
  Ref<Pool>& pool = pools[poolName];
  if (pool) {
    Log::Info("{} 对象池已生成，请勿重复创建", poolName);
    return pool;
  }
  const std::string path = templateRootPath + "/" + poolName;
  const Ref<SceneObject> source = loadDelegate ? loadDelegate(poolName) : Resources::LoadTemplate(path);
  if (!source) {
    Log::Warning("{} 对象池创建失败，不存在路径:{}", poolName, path);
    return {};
  }
  parent->AddChild(poolName).Add<Pool>([&](Pool& made) {
    made.cloneObject = source;
    made.initCacheSize = initCacheSize;
    // `pool` refers to the map entry, so this is what registers the new pool.
    pool = made;
  });
  return pool;
}

Ref<PoolFactory::Pool> PoolFactory::GetPool(const std::string& poolName) {
  const Ref<Pool> pool = pools[poolName];
  return pool ? pool : CreatePool(poolName, defaultCacheSize);
}

Ref<SceneObject> PoolFactory::GetObjectFromPool(const std::string& poolName, int cacheMax) {
  const Ref<Pool> pool = GetPool(poolName);
  // With a `cacheMax` of 5 and none free, a `cacheCount` of 6 gives nothing, while 5 still reaches
  // `Get`.
  if (!pool || (cacheMax != 0 && !pool->HasFree() && cacheMax < pool->cacheCount)) return {};
  return pool->Get();
}

void PoolFactory::PutObjectToPool(const std::string& poolName, Ref<SceneObject> obj) {
  if (const auto pool = GetPool(poolName)) pool->Put(obj);
}

void PoolFactory::ClearAll() {
  for (const auto& [name, pool] : pools) {
    if (pool) pool->ClearAll();
  }
}
