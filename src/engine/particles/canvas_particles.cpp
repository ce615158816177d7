#include "engine/particles/canvas_particles.h"

#include <array>

#include "engine/canvas/painter.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace {

/// One picture, made for the largest particle, serves them all.
const TextureRegion& PictureFor(const ParticleSettings& settings, float pixelsPerUnit) {
  if (!settings.sprite) return Atlas::White();
  const float widest = settings.size.max * std::max(1.0f, settings.endScale);
  return settings.sprite->Rasterise(pixelsPerUnit * widest / settings.sprite->Size().x);
}

}  // namespace

ParticleSystem& CanvasParticles::System() const { return Object().GetOrAdd<ParticleSystem>(); }

void CanvasParticles::Play() { System().Play(); }

void CanvasParticles::Stop() { System().Stop(); }

void CanvasParticles::Paint(Painter& painter) {
  const Ref<ParticleSystem> system = Object().Get<ParticleSystem>();
  if (!system || system->Particles().empty()) return;
  const TextureRegion& picture = PictureFor(system->settings, painter.PixelsPerUnit());
  if (!picture.texture) return;

  const Mat4 toScreen = Object().WorldMatrix();
  for (const Particle& particle : system->Particles()) {
    const Mat4 placement = system->WorldPlacement(particle, toScreen);
    const Color paint = particle.FadedColor(system->settings) * color;
    std::array<DrawList::Vertex, 4> corners;
    std::ranges::transform(Mesh::Quad()->Vertices(), corners.begin(), [&](const Mesh::Vertex& corner) {
      return DrawList::Vertex{placement * Vec4(corner.position, 1),
                              glm::mix(picture.uv.min, picture.uv.max, corner.uv), paint};
    });
    painter.ScreenFan(picture.texture, corners);
  }
}

void CanvasParticles::OnStart() { System().drawsInWorld = false; }
