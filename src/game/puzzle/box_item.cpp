/*
 * Keeps the slots of one box and carries out its closing and sliding. A slot is reserved when a
 * screw is promised it, so fullness runs ahead of the screws' arrival. Packing marks the box at
 * once, while the lid still has to fall; a lone box then reports to the row by itself, and one of
 * a pair leaves that to the row.
 */
#include "game/puzzle/box_item.h"

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/audio_manager.h"
#include "game/play/audio_type.h"
#include "game/play/game_manager.h"
#include "game/puzzle/box_controller.h"
#include "game/puzzle/hole_box.h"
#include "game/puzzle/hole_storage_controller.h"
#include "game/puzzle/hole_storage_item.h"
#include "game/puzzle/screw_item.h"

namespace {

constexpr Vec3 raisedLid{0, 8, 0};
constexpr float lidFallTime = 0.5f;
constexpr auto pauseBeforeLeaving = 300ms;

}  // namespace

Ref<SceneObject> BoxItem::GetHole() {
  const auto slot = std::ranges::find(_holeBoxes, false, &HoleBox::IsHasScrew);
  if (slot == _holeBoxes.end()) return {};
  (*slot)->SetIsHasScrew(true);
  return (*slot)->Object();
}

int BoxItem::TakenSlots() const {
  return static_cast<int>(std::ranges::count_if(_holeBoxes, &HoleBox::IsHasScrew));
}

void BoxItem::OnlyLidDown() {
  isAlPack = true;
  CloseLid();
}

void BoxItem::LidFall() {
  isAlPack = true;
  // The row hears of it about 0.8 s later: 0.5 s for the lid and 300 ms of pause.
  LidFallAndMoveDone();
}

Task<> BoxItem::LidFallAndMoveDone() {
  co_await CloseLid();
  co_await Delay(pauseBeforeLeaving);
  Gm()->BoxController()->MoveDone();
}

void BoxItem::NextBox(float posX, Callback<> callback, float delayTime) {
  // The target is relative to where the box stands now, so a call during a slide would start from
  // a halfway position.
  Tweens::LocalMove(Object(), Axis::X, Object().LocalPosition().x + posX, BoxController::slideTime)
      .Delayed(delayTime)
      .OnComplete(this, callback);
}

void BoxItem::AutoCatchScrew() {
  for (const auto& hole : Gm()->HoleStorageController()->Holes()) {
    const auto screw = hole->ScrewItem();
    // Empty holes and other colours are passed over; the loop does not stop when the box is full.
    if (!screw || screw->TypeColor() != _typeColor) continue;
    Log::Info("AutoCatchScrew");
    screw->MoveToTarget(true, false, hole);
  }
}

void BoxItem::OnWake() {
  _lid->SetActive(false);
  _lid->SetLocalPosition(raisedLid);
  _holeBoxes = Object().GetAllBelow<HoleBox>();
  isAlPack = false;
  // Counted on waking, because the row reads it for the first box in its own start.
  totalHoleBoxItem = static_cast<int>(_holeBoxes.size());
}

Task<> BoxItem::CloseLid() {
  _lid->SetActive(true);
  Tweens::LocalMove(_lid, Axis::Y, 0, lidFallTime);
  co_await Delay(lidFallTime);
  AudioManager::Instance()->Play(E_AudioType::hideBox);
  if (sp) sp->Play();
}
