/*
 * Hands out effect objects by pool name and takes them back, through a pool factory that `OnWake`
 * builds over this object. `GetObject` and `PutObject` need that factory, so nothing may be taken
 * or put before waking. While the component is enabled, a global event also brings effects back
 * through `OnPutParticles`.
 */
#include "ui/pools/effect_manager.h"

#include "foundation/events/global_event.h"

Ref<EffectManager::Particles> EffectManager::GetParticles(const std::string& name, bool usePool,
                                                          int cacheMax) {
  const Ref<SceneObject> object = GetObject(name, usePool, cacheMax);
  if (!object) return {};
  // The controller is added and marked on the first take only; an object that comes round again
  // still has it.
  if (!object->Get<Particles>()) object->Add<Particles>().fromEffectManager = true;
  return object->Get<Particles>()->SetAutoRecycle(usePool);
}

Ref<SceneObject> EffectManager::GetObject(const std::string& name, bool /*usePool*/, int cacheMax) {
  return poolFactory->GetObjectFromPool(name, cacheMax);
}

Ref<EffectManager::Particles> EffectManager::AddParticlesAt(SceneObject& root, const std::string& poolName,
                                                            Vec3 scale) {
  constexpr float noScale = 1e-5f;
  const auto child = root.FindChild(poolName);
  // An existing child is reused and no second effect is taken. A child without the controller
  // gives an empty result.
  const auto particles = child ? child->Get<Particles>() : GetParticles(poolName);
  if (!particles) return {};
  SceneObject& effect = particles->Object();
  if (!child) effect.SetParent(root);
  // The length decides, so (0, 0, 0.5) is kept though two of its axes are 0.
  effect.SetLocalScale(glm::length(scale) < noScale ? Vec3(1) : scale);
  effect.SetLocalPosition({});
  effect.SetLocalEuler({});
  return particles;
}

Ref<EffectManager::Particles> EffectManager::GetParticlesAt(SceneObject& root, const std::string& poolName) {
  const auto child = root.FindChild(poolName);
  return child ? child->Get<Particles>() : AddParticlesAt(root, poolName);
}

void EffectManager::RemoveParticlesAt(SceneObject& root, const std::string& poolName) {
  if (const auto child = root.FindChild(poolName)) PutObject(poolName, child);
}

void EffectManager::RemoveAllParticlesAt(SceneObject& root) {
  // The object's own name picks the pool, so a renamed effect would be looked up under its new
  // name.
  for (const auto& particles : root.GetAllBelow<Particles>())
    PutParticles(*particles, particles->Object().name);
}

void EffectManager::OnWake() {
  Instance = this;
  poolFactory.emplace(Object(), "sfx");
}

void EffectManager::OnEnable() {
  GlobalEvent::AddListener(Particles::putEvent, this, &EffectManager::OnPutParticles);
}

void EffectManager::OnDisable() {
  GlobalEvent::RemoveListener(Particles::putEvent, this, &EffectManager::OnPutParticles);
}
