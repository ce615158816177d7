#pragma once

class ParticleSystem;
class SceneObject;
struct ParticleSettings;

// Each makes an effect of `object` itself, which waits for `Play`.
namespace kit {

ParticleSystem& Particles(SceneObject& object, const ParticleSettings& settings);

/// One burst of golden sparks around something that is `side` across.
ParticleSystem& Sparkles(SceneObject& object, float side);

}  // namespace kit
