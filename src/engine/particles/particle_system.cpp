#include "engine/particles/particle_system.h"

#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/render/world_list.h"
#include "engine/scene/scene_object.h"

namespace {

/// Particles are for the eye alone, so they must not use up the chance that deals a level.
RandomStream& Chance() {
  static RandomStream stream(0x5eed);
  return stream;
}

/// After the board's own blended surfaces.
constexpr int particleQueue = RenderQueue::blended + 500;

}  // namespace

void ParticleSystem::Play() {
  run->playing = run->emitting = run->burstDue = true;
  run->cycleTime = run->owed = 0;
}

void ParticleSystem::Stop() { run->emitting = false; }

Mat4 ParticleSystem::WorldPlacement(const Particle& particle, Mat4 objectToWorld) const {
  if (!settings.followsObject) objectToWorld[3] = Vec4(particle.birthplace, 1);
  return objectToWorld * particle.Placement(settings);
}

void ParticleSystem::AddTo(WorldList& list) const {
  if (!drawsInWorld || Particles().empty()) return;
  const TextureRegion picture = settings.sprite ? settings.sprite->Rasterise(1) : TextureRegion{};
  const auto material = Material::Make("sprite", particleQueue);
  material->texture = picture.texture;
  const Mat4 toWorld = Object().WorldMatrix();
  for (const Particle& particle : Particles()) {
    list.Add(Mesh::Quad(), material,
             {WorldPlacement(particle, toWorld),
              particle.FadedColor(settings),
              {Vec4(picture.uv.min, picture.uv.max)}});
  }
}

void ParticleSystem::OnEnable() {
  if (playOnWake) Play();
}

void ParticleSystem::OnLateUpdate() {
  if (!run->playing) return;
  run->cloud.Step(settings, Clock::Delta());
  if (run->emitting) run->cloud.Emit(settings, AdvanceCycle(Clock::Delta()), Object().Position(), Chance());
  if (run->emitting || !Particles().empty()) return;
  run->playing = false;
  if (stopAction == StopAction::Callback) onStopped.Raise();
}

void ParticleSystem::OnDisable() { run = Run{}; }

int ParticleSystem::AdvanceCycle(float seconds) {
  const int burst = std::exchange(run->burstDue, false) ? settings.burst : 0;
  const float span = looping ? seconds : std::min(seconds, settings.duration - run->cycleTime);
  run->owed += settings.rate * std::max(span, 0.0f);
  const int steady = static_cast<int>(run->owed);
  run->owed -= static_cast<float>(steady);

  run->cycleTime += seconds;
  if (run->cycleTime >= settings.duration) {
    run->cycleTime = settings.duration > 0 ? Repeat(run->cycleTime, settings.duration) : 0;
    run->emitting = run->burstDue = looping;
  }
  return burst + steady;
}
