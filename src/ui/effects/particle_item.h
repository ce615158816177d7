#pragma once

#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transient.h"

/// What becomes of a one-shot effect's object.
enum class E_ParticleItem { None, Disable, Destroy };

/// A one-shot effect of its object's particle system. It hides until it is played.
class ParticleItem : public Component {
 public:
  /// Seconds from the play to `endType`.
  float lifeTime = 1;
  E_ParticleItem endType = E_ParticleItem::None;

  /// `pos` is in the world.
  Task<> PlayOnce(Vec3 pos);

 protected:
  void OnWake() override;

 private:
  Transient<bool> wasPlayed;
};

/// For an object whose particles are drawn by `CanvasParticles`.
class UIParticleItem : public ParticleItem {};
