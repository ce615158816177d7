/*
 * Configures a particle system through chained calls and gives its object back when the effect
 * ends. The end comes from the system's stop callback or from a timer; both lead to `OnStopped`,
 * which may shrink the object before `Recycle` sends it to a pool or onto the global bus.
 */
#include "ui/pools/bhv_particles_ctrl.h"

#include "engine/tween/tweens.h"
#include "foundation/events/global_event.h"
#include "ui/pools/bhv_easy_pool.h"

namespace OrvixBehaviour {

BhvParticlesCtrl& BhvParticlesCtrl::SetLoop(bool state) {
  System().looping = state;
  // An effect that no longer loops will stop, so the stop callback is switched on to return it.
  return state ? *this : SetAutoRecycle(true);
}

BhvParticlesCtrl& BhvParticlesCtrl::Reset() {
  System().Play();
  return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::SetAutoRecycle(bool automatic) {
  System().stopAction = automatic ? ParticleSystem::StopAction::Callback : ParticleSystem::StopAction::None;
  return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::SetLifeTime(float lifetime) {
  if (lifetime != 0) EndAfter(lifetime);
  // With a timer the stop callback is switched off, so that an early stop does not return the
  // object as well.
  return SetAutoRecycle(lifetime == 0);
}

BhvParticlesCtrl& BhvParticlesCtrl::SetTransform(Vec3 localScale, Vec3 position) {
  System().Object().SetLocalScale(localScale);
  Object().SetPosition(position);
  return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::SetTransform(Vec3 localScale, Vec3 position, Vec3 angle) {
  Object().SetLocalEuler(angle);
  return SetTransform(localScale, position);
}

void BhvParticlesCtrl::Stop() {
  if (particle) particle->Stop();
}

void BhvParticlesCtrl::Recycle() {
  if (fromEffectManager) return GlobalEvent::Dispatcher(putEvent, *this, Object().name);
  if (const auto pool = Object().GetAbove<BhvEasyPool>()) pool->Put(Object());
}

void BhvParticlesCtrl::Listen() {
  const auto system = Object().Get<ParticleSystem>();
  if (!system) return;
  // Removed before it is added, because `System` calls this repeatedly and a second entry would
  // recycle twice.
  system->onStopped.Remove(this);
  system->onStopped.Add(this, &BhvParticlesCtrl::OnStopped);
}

ParticleSystem& BhvParticlesCtrl::System() {
  // Subscribing here too lets the setters work before the component has woken.
  Listen();
  particle = Object().Get<ParticleSystem>();
  return *particle;
}

Routine BhvParticlesCtrl::EndAfter(float seconds) {
  co_await Delay(seconds);
  OnStopped();
}

void BhvParticlesCtrl::OnStopped() {
  if (!recycle) return;
  if (!FadeAnimation || fadeTime <= 0) return Recycle();
  Tweens::Scale(Object(), 0, fadeTime).OnComplete(this, [this] { Recycle(); });
}

}  // namespace OrvixBehaviour
