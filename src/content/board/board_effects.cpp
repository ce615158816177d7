/*
 * Builds the board's particle effects. Each public function only describes its effect; AddEffect
 * hangs it on a new child of the given object and fetches the picture. The systems stay idle until
 * the caller plays the reference that it gets back.
 */
#include "content/board/board_look.h"
#include "content/theme.h"
#include "engine/core/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace look {
namespace {

using namespace theme::board;

// Z grows away from the viewer, so this lies well before even a box's lid.
constexpr float inFront = -10;

ParticleSystem& AddEffect(SceneObject& object, const std::string& picture, const ParticleSettings& settings) {
  SceneObject& effect = object.AddChild(picture);
  effect.SetLocalPosition({0, 0, inFront});
  return effect.Add<ParticleSystem>([&](ParticleSystem& system) {
    system.playOnWake = false;
    system.settings = settings;
    // Must follow the assignment of `settings`, which would otherwise overwrite the sprite.
    system.settings.sprite = Resources::Require<Sprite>("art/particles/" + picture);
  });
}

}  // namespace

// With no duration and no rate given, all 36 particles belong to the one burst.
ParticleSystem& LidPuff(SceneObject& object) {
  return AddEffect(object, "puff",
                   {.duration = 0,
                    .burst = 36,
                    .area = {boxSize.x - boxSize.y, 0},
                    .radius = boxSize.y * 0.6f,
                    .lifetime = {0.3f, 0.55f},
                    .speed = {2, 5},
                    .drag = 5,
                    .size = {0.45f, 0.85f},
                    .endScale = 0.35f,
                    .colors = {Color{}.WithAlpha(0.85f)},
                    .fade = 0.7f});
}

// At 40 a second for 0.3 seconds, about 12 particles follow the first 8.
ParticleSystem& NewHoleSparkle(SceneObject& object) {
  return AddEffect(object, "sparkle",
                   {.duration = 0.3f,
                    .burst = 8,
                    .rate = 40,
                    .radius = 0.15f,
                    .lifetime = {0.35f, 0.65f},
                    .speed = {2.5f, 5.5f},
                    .drag = 3.5f,
                    .size = {0.4f, 0.8f},
                    .endScale = 0.2f,
                    .spin = {-180, 180},
                    .colors = {sparkle, Color{}}});
}

ParticleSystem& ShuffleBurst(SceneObject& object) {
  // Starts with the default colour, white, to which every screw colour is added after moving 35%
  // of the way towards it.
  std::vector<Color> pastels{Color{}};
  for (const Color color : colors) pastels.push_back(Mix(color, {}, 0.35f));
  return AddEffect(object, "sparkle",
                   {.duration = 0.25f,
                    .burst = 40,
                    .rate = 120,
                    .area = panelArea.Size() * 0.8f,
                    .lifetime = {0.4f, 0.75f},
                    .speed = {1, 4},
                    .drag = 2.5f,
                    .size = {0.55f, 1.2f},
                    .endScale = 0.15f,
                    .spin = {-240, 240},
                    .colors = pastels});
}

}  // namespace look
