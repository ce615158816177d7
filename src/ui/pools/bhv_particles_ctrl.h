#pragma once

#include "engine/async/task.h"
#include "engine/particles/particle_system.h"

namespace OrvixBehaviour {

/// Returns its object to a pool when the object's particle system stops.
class BhvParticlesCtrl : public Component {
 public:
  /// On the global bus, with the controller and its object's name.
  static constexpr char putEvent[] = "EffectManager.PutParticles";

  bool recycle = true;
  /// Shrinks to nothing over `fadeTime` seconds first.
  bool FadeAnimation = false;
  float fadeTime = 0.5f;
  /// Goes back through `putEvent` instead of into the nearest pool above.
  bool fromEffectManager = false;

  BhvParticlesCtrl& SetLoop(bool state);
  BhvParticlesCtrl& Reset();
  BhvParticlesCtrl& SetAutoRecycle(bool automatic);

  /// Goes back after that many seconds whatever the system does; with 0, when the system stops.
  BhvParticlesCtrl& SetLifeTime(float lifetime);

  BhvParticlesCtrl& SetTransform(Vec3 localScale, Vec3 position);
  BhvParticlesCtrl& SetTransform(Vec3 localScale, Vec3 position, Vec3 angle);

  /// Does nothing before one of the calls above.
  void Stop();
  void Recycle();

 protected:
  void OnWake() override { Listen(); }

 private:
  void Listen();
  ParticleSystem& System();
  Routine EndAfter(float seconds);
  void OnStopped();

  Ref<ParticleSystem> particle;
};

}  // namespace OrvixBehaviour
