/*
 * Shows, places and plays the object's particles, then after `lifeTime` seconds leaves, hides or
 * destroys the object as `endType` says by then.
 */
#include "ui/effects/particle_item.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

Task<> ParticleItem::PlayOnce(Vec3 pos) {
  // Comes before `SetActive`, or an `OnWake` run by it would hide the object again.
  wasPlayed = true;
  Object().SetActive(true);
  Object().SetPosition(pos);
  Object().GetOrAdd<ParticleSystem>().Play();
  co_await Delay(lifeTime);
  if (endType == E_ParticleItem::Disable) Object().SetActive(false);
  if (endType == E_ParticleItem::Destroy) Object().Destroy();
}

void ParticleItem::OnWake() {
  // It may be the play itself that wakes it.
  if (!*wasPlayed) Object().SetActive(false);
}
