#include "content/content.h"

#include "content/levels/level_template.h"
#include "content/scenes/game_scene.h"
#include "engine/scene/scenes.h"

namespace content {

void Register(const Config& config) {
  RegisterLevelPieces();
  Scenes::Register("Game", [config](SceneObject& scene) { BuildGameScene(scene, config); });
}

}  // namespace content
