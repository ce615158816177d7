/*
 * Registers level pieces, the coin template and the scenes by name; nothing is built here except
 * through these functions later. Both game scenes share one builder, and their functions keep a
 * copy of `config`, so the caller's may be a temporary.
 */
#include "content/content.h"

#include "content/levels/level_template.h"
#include "content/reward/reward_windows.h"
#include "content/scenes/boot_scene.h"
#include "content/scenes/game_scene.h"
#include "engine/scene/scenes.h"
#include "game/boot/reward_layer_starter.h"

namespace content {

void Register(const Config& config) {
  RegisterLevelPieces();
  Resources::RegisterTemplate("Pool/uiRBFlyItem", BuildCoinBurst);
  Scenes::Register("Boot", BuildBootScene);
  // Where the loaders that start nothing else lead.
  Scenes::Register("GamePlay", [config](SceneObject& scene) {
    scene.AddChild("RewardLayerStarter").Add<RewardLayerStarter>();
    BuildGameScene(scene, config);
  });
  Scenes::Register("Game", [config](SceneObject& scene) { BuildGameScene(scene, config); });
}

}  // namespace content
