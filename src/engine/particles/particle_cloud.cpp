#include "engine/particles/particle_cloud.h"

namespace {

float Draw(ParticleSettings::Range range, RandomStream& random) {
  return std::lerp(range.min, range.max, random.Value());
}

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

Mat4 Particle::Placement(const ParticleSettings& settings) const {
  const float width = size * std::lerp(1.0f, settings.endScale, age / lifetime);
  const float height = width * settings.aspect * Heading(tumble * age).x;
  const Vec2 along = Heading(angle);
  return {Vec4(along * width, 0, 0), Vec4(Vec2(-along.y, along.x) * height, 0, 0), Vec4(0, 0, width, 0),
          Vec4(position, 0, 1)};
}

Color Particle::FadedColor(const ParticleSettings& settings) const {
  if (settings.fade <= 0) return color;
  return color.WithAlpha(color.a * Clamp01((1 - age / lifetime) / settings.fade));
}

void ParticleCloud::Emit(const ParticleSettings& settings, int count, Vec3 birthplace, RandomStream& random) {
  constexpr ParticleSettings::Range centred{-0.5f, 0.5f};
  const int colorCount = static_cast<int>(settings.colors.size());
  for (int i = 0; i < count; ++i) {
    const Vec2 heading = Heading(settings.direction + settings.spread * Draw(centred, random));
    const Vec2 start{Draw(centred, random), Draw(centred, random)};
    const float spin = Draw(settings.spin, random);
    const Particle particle{.birthplace = birthplace,
                            .position = start * settings.area + heading * settings.radius,
                            .velocity = heading * Draw(settings.speed, random),
                            .lifetime = Draw(settings.lifetime, random),
                            .size = Draw(settings.size, random),
                            .angle = spin == 0 ? 0 : Draw({0, 360}, random),
                            .spin = spin,
                            .tumble = Draw(settings.tumble, random),
                            .color = colorCount > 0 ? settings.colors[random.Next(colorCount)] : Color{}};
    if (particle.lifetime > 0) particles.push_back(particle);
  }
}

void ParticleCloud::Step(const ParticleSettings& settings, float seconds) {
  const float keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + settings.gravity * seconds) * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}
