#pragma once

#include <optional>

#include "ui/pools/bhv_particles_ctrl.h"
#include "ui/pools/pool_factory.h"

/// Pools the effects of the resource folder "sfx". Every getter is empty for a name without a template.
class EffectManager : public Component {
 public:
  using Particles = OrvixBehaviour::BhvParticlesCtrl;

  static inline Ref<EffectManager> Instance;

  /// With `usePool`, the effect comes back by itself when it stops. For `cacheMax` see `PoolFactory`.
  Ref<Particles> GetParticles(const std::string& name, bool usePool = true, int cacheMax = 0);
  Ref<SceneObject> GetObject(const std::string& name, bool usePool = true, int cacheMax = 0);

  void PutParticles(Particles& particle, const std::string& name) { PutObject(name, particle.Object()); }
  void PutObject(const std::string& name, Ref<SceneObject> obj) { poolFactory->PutObjectToPool(name, obj); }

  /// Puts the effect, or the child of that name, on the origin of `root`. A zero `scale` stands for 1.
  Ref<Particles> AddParticlesAt(SceneObject& root, const std::string& poolName, Vec3 scale = {});

  /// That of the child of that name, else a new one.
  Ref<Particles> GetParticlesAt(SceneObject& root, const std::string& poolName);

  void RemoveParticlesAt(SceneObject& root, const std::string& poolName);
  void RemoveAllParticlesAt(SceneObject& root);

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPutParticles(Particles& particle, std::string name) { PutParticles(particle, name); }

  std::optional<PoolFactory> poolFactory;
};
