/*
 * Fills a scene for play in three steps: first the camera and the backdrop, then the manager
 * components, then the canvas with its windows. Values and links between components are set here,
 * on public fields, right after each component is added.
 */
#include "content/scenes/game_scene.h"

#include "content/board/board_look.h"
#include "content/levels/level_template.h"
#include "content/scenes/window_layers.h"
#include "content/theme.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/play/game_config.h"
#include "game/play/game_manager.h"
#include "game/play/game_play_manager.h"
#include "game/play/input_handler.h"
#include "game/play/level_manager.h"

namespace content {
namespace {

// On the negative side of z, 30 units before the plane z = 0.
constexpr Vec3 cameraPosition{0, 0, -30};
constexpr float tapRadius = 0.08f;

void BuildStage(SceneObject& scene) {
  auto& eye = scene.AddChild("Main Camera");
  eye.SetLocalPosition(cameraPosition);
  auto& camera = eye.Add<Camera>();
  // Half of the height in view: 24 world units give a size of 12.
  camera.orthographicSize = theme::board::viewHeight / 2;
  camera.background = theme::board::stageBottom;
  look::Stage(scene.AddChild("Stage"));
}

void BuildManagers(SceneObject& scene) {
  scene.AddChild("GameConfig").Add<GameConfig>().levelConfig = MakeLevelConfig();

  auto& managers = scene.AddChild("GameManager");
  auto& game = managers.Add<GameManager>();
  // Shares the object with GameManager, which is handed the link here.
  game._levelManager = managers.Add<LevelManager>();

  auto& play = scene.AddChild("GamePlayManager");
  play.Add<GamePlayManager>().addHoleParti = look::NewHoleSparkle(play.AddChild("NewHole"));

  auto& input = scene.AddChild("InputHandler").Add<InputHandler>();
  input._radius = tapRadius;
  input._mask = TappableLayers();
}

}  // namespace

void BuildGameScene(SceneObject& scene, const Config& config) {
  BuildStage(scene);
  BuildManagers(scene);
  BuildWindowLayers(scene, config);
}

}  // namespace content
