/*
 * Shows the object, starts its particle system after a delay, and then hides, destroys or leaves
 * the object once the longest particle lifetime has passed.
 */
#include "reward_ui/top_bar/rb_bhv_particle.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

void RBBhvParticle::Play(const std::string& poolName) {
  mPoolName = poolName;
  Object().SetActive(true);
  PlayAndEnd();
}

void RBBhvParticle::OnWake() {
  for (const auto& system : Object().GetAllBelow<ParticleSystem>()) {
    const ParticleSettings& settings = system->settings;
    if (settings.burst > 0 || settings.rate > 0)
      mParticleMaxTime = std::max(mParticleMaxTime, settings.lifetime.max);
  }
}

Routine RBBhvParticle::PlayAndEnd() {
  co_await Delay(delayPlayTime);
  Object().Get<ParticleSystem>()->Play();
  // With longest lifetimes of 1 and 2.5 among the systems that emit, this waits 2.5.
  co_await Delay(mParticleMaxTime);
  if (particleType == E_RBParticleType::Visible) Object().SetActive(false);
  if (particleType == E_RBParticleType::Destroy) Object().Destroy();
}
