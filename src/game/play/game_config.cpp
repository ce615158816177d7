/*
 * The object that becomes the instance outlives scene loads and sets the frame-rate target.
 */
#include "game/play/game_config.h"

#include "engine/core/clock.h"
#include "game/play/game_component.h"

void GameConfig::OnWake() {
  if (!BecomeTheInstance(*this)) return;
  Object().KeepAcrossScenes();
  Clock::SetFrameRateTarget(60);
}
