/*
 * Adds a particle system to an object and sets it up without starting it. `Sparkles` works out its
 * settings from the size of the thing it surrounds and passes them to `Particles`.
 */
#include "content/kit/particles.h"

#include "content/kit/shapes.h"
#include "engine/particles/canvas_particles.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

namespace kit {

ParticleSystem& Particles(SceneObject& object, const ParticleSettings& settings) {
  auto& system = object.Add<CanvasParticles>().System();
  system.playOnWake = false;
  system.settings = settings;
  return system;
}

ParticleSystem& Sparkles(SceneObject& object, float side) {
  // The fixed 20 keeps the sparks of a small thing from vanishing. A `side` of 100 gives 40, so
  // sparks measure 18 to 40, start within a radius of 30 and fly at 110 to 250.
  const float spark = 20 + side * 0.2f;
  return Particles(object, {.duration = 0,
                            .burst = 16,
                            .radius = side * 0.3f,
                            .lifetime = {0.4f, 0.8f},
                            .speed = {side * 1.1f, side * 2.5f},
                            .drag = 3.5f,
                            .size = {spark * 0.45f, spark},
                            .endScale = 0.2f,
                            .spin = {-200, 200},
                            .colors = {theme::ui::gold, theme::ui::white},
                            .sprite = Art("particles/sparkle")});
}

}  // namespace kit
