/*
 * Fades a cover through its alpha and asks for the scene only once the cover is opaque, which
 * hides the change.
 */
#include "game/boot/scene_controller.h"

#include "engine/scene/scenes.h"
#include "engine/tween/canvas_tweens.h"
#include "game/play/game_component.h"

namespace {

constexpr float fadeTime = 0.5f;

}  // namespace

void SceneController::TransitionLoad() {
  transition->Object().SetActive(true);
  transition->alpha = 0;
  Tweens::Fade(transition, 1, fadeTime).OnComplete(this, [] { Scenes::Load("GamePlay"); });
}

void SceneController::RTransitionLoad() {
  transition->Object().SetActive(true);
  Tweens::Fade(transition, 1, fadeTime);
  Tweens::Fade(transition, 0, fadeTime).OnComplete(this, [this] { transition->Object().SetActive(false); });
}

void SceneController::OnWake() {
  // A controller arriving with a later scene finds the instance taken and is destroyed, so only
  // the first is kept.
  if (BecomeTheInstance(*this)) Object().KeepAcrossScenes();
}
