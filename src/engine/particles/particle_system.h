#pragma once

#include "engine/particles/particle_cloud.h"
#include "engine/render/drawable.h"
#include "engine/scene/event.h"
#include "engine/scene/transient.h"

/// Emits and moves particles, and draws them in the world. Hiding it ends it at once, with no stop action.
class ParticleSystem : public Drawable {
 public:
  enum class StopAction { None, Callback };

  ParticleSettings settings;
  bool looping = false;
  /// Plays whenever it becomes active.
  bool playOnWake = true;

  /// With `Callback`, `onStopped` is raised once emission is over and the last particle is gone.
  StopAction stopAction = StopAction::None;
  Event<> onStopped;

  /// Cleared by a canvas graphic that draws it instead.
  bool drawsInWorld = true;

  /// Starts a cycle; particles that are still alive go on. A hidden system waits until it is shown.
  void Play();

  /// Ends emission and lets the particles live out their lives.
  void Stop();

  /// True until the last particle is gone.
  bool IsPlaying() const { return run->playing; }

  const std::vector<Particle>& Particles() const { return run->cloud.Particles(); }

  /// Takes a square of side 1 around the origin to the particle's place, given the object's world matrix.
  Mat4 WorldPlacement(const Particle& particle, Mat4 objectToWorld) const;

  void AddTo(WorldList& list) const override;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  struct Run {
    ParticleCloud cloud;
    bool playing = false;
    bool emitting = false;
    bool burstDue = false;
    float cycleTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed = 0;
  };

  /// How many particles are born in the next `seconds`.
  int AdvanceCycle(float seconds);

  Transient<Run> run;
};
