#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/scene/component.h"

/// What becomes of the object once its particles are gone: it is hidden, left as it is, or destroyed.
enum class E_RBParticleType { Visible, Pool, Destroy };

/// Plays the particle system of its object once.
class RBBhvParticle : public Component {
 public:
  E_RBParticleType particleType = E_RBParticleType::Pool;
  float delayPlayTime = 0;

  void Play(const std::string& poolName = "");

 protected:
  void OnWake() override;

 private:
  Routine PlayAndEnd();

  /// The longest life of any particle of the object and its children.
  float mParticleMaxTime = 0;
  std::string mPoolName;
};
