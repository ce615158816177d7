#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/particles/particle_settings.h"

struct Particle {
  /// Where in the world its object was at its birth.
  Vec3 birthplace;
  Vec2 position;
  Vec2 velocity;
  float age = 0;
  float lifetime = 0;
  float size = 0;
  float angle = 0;
  float spin = 0;
  float tumble = 0;
  Color color;

  /// Takes a square of side 1 around the origin to where the particle is, in its object's space.
  Mat4 Placement(const ParticleSettings& settings) const;
  Color FadedColor(const ParticleSettings& settings) const;
};

/// The living particles of one system.
class ParticleCloud {
 public:
  void Emit(const ParticleSettings& settings, int count, Vec3 birthplace, RandomStream& random);
  void Step(const ParticleSettings& settings, float seconds);

  /// Oldest first.
  const std::vector<Particle>& Particles() const { return particles; }

 private:
  std::vector<Particle> particles;
};
