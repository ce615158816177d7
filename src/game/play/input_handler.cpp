/*
 * Turns a press into a screw's move, once a frame at most. The press must find the board unlocked
 * and must not have been taken by the UI; a sphere cast from the camera then picks the screw, and
 * in the first game the guide moves on as well.
 */
#include "game/play/input_handler.h"

#include "engine/canvas/events/event_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_manager.h"
#include "game/play/audio_type.h"
#include "game/play/game_manager.h"
#include "game/puzzle/screw_item.h"
#include "game/record/data_manager.h"
#include "game/windows/ui_game.h"
#include "game/windows/ui_guide.h"

void InputHandler::Clicked() {
  const auto screw = ScrewAt(Input::PressPosition());
  if (!screw) return;
  screw->MoveToTarget(false, false, {});
  AudioManager::Instance()->Play(E_AudioType::clickScrew);
  const auto guide = UIGame::Instance->uiGuide;
  if (Dtm()->isFirstGame() && !guide->isClicked) guide->StartGuide2();
}

Ref<ScrewItem> InputHandler::ScrewAt(Vec2 point) const {
  const auto hits = Physics::CastSphere(Camera::Main()->RayThrough(point), _radius, _mask);
  // Only the front hit is asked for a screw, so whatever lies before a screw shields it.
  return hits.empty() ? nullptr : hits.front().collider->Object().Get<ScrewItem>();
}

void InputHandler::OnUpdate() {
  // A press on a window must not pull screws that the player cannot see.
  if (Input::WentDown() && !Gm()->cantClick && !EventSystem::TookPress()) Clicked();
}
