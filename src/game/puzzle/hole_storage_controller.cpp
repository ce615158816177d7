/*
 * Keeps the row of holes for screws that are stored outside the boxes, and decides when the level
 * is lost. Filling a hole starts a delayed check, and the loss is raised only if the row is still
 * full by then and the open boxes are not about to leave. The add-hole event lengthens the row
 * after a short sparkle, and the hole to come already counts as room.
 */
#include "game/puzzle/hole_storage_controller.h"

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/play/game_manager.h"
#include "game/play/game_play_manager.h"
#include "game/play/observe.h"
#include "game/puzzle/box_controller.h"
#include "game/puzzle/hole_storage_item.h"
#include "game/puzzle/screw_item.h"

namespace {

constexpr auto loseCheckDelay = 300ms;
constexpr auto sparkleTime = 300ms;

/// Where the first hole goes so that a longer row stays centred.
constexpr float startOfSix = -2.5f;
constexpr float startOfSeven = -3;
constexpr float shiftTime = 0.25f;

}  // namespace

Ref<SceneObject> HoleStorageController::GetHoleStorageEmpty(ScrewItem& screw) {
  const auto free = std::ranges::find(_holes, false, &HoleStorageItem::IsHasScrew);
  // A screw that already has a place gets no second one.
  if (screw.isHole || free == _holes.end()) return {};
  HoleStorageItem& hole = **free;
  hole.SetScrewItem(screw);
  hole.SetIsHasScrew(true);
  // Started after the hole is marked, though the check reads the row only once its delay is over.
  CheckLoseBy();
  Log::Info("{} {}", hole.Object().name, free - _holes.begin());
  screw.isHole = true;
  return hole.Object();
}

// A hole that the prop has been pressed for is free already, though it comes a moment later.
bool HoleStorageController::CheckLose() const {
  // With no holes at all this is true as well, since all_of holds for an empty row.
  return holesToCome == 0 && std::ranges::all_of(_holes, &HoleStorageItem::IsHasScrew);
}

// The hand-over checks again once the next box has caught what it can.
Task<> HoleStorageController::CheckLoseBy() {
  co_await Delay(loseCheckDelay);
  // Everything is tested after the wait, so a screw caught by a box or a hole added meanwhile
  // averts the loss.
  if (Gm()->BoxController()->AreBoxesChanging() || !CheckLose() || !IsEnabled()) co_return;
  Observe::OnLose.Raise();
  Gm()->cantClick = true;
}

Task<> HoleStorageController::AddNewHoleDoAni() {
  // A count and not a flag, because presses can overlap: after two, the first hole to arrive
  // leaves one still to come.
  ++holesToCome;
  const auto sparkle = Gpm()->addHoleParti;
  // Where the new hole will stand.
  sparkle->Object().SetPosition(_holes.empty() ? Object().Position()
                                               : _holes.back()->Object().Position() + Vec3(_spacingX, 0, 0));
  sparkle->Play();
  co_await Delay(sparkleTime);
  // No wait may come between this and AddNewHole, or a check could find the row full with nothing
  // to come.
  --holesToCome;
  AddNewHole();
}

void HoleStorageController::AddNewHole() {
  _holes.push_back(holeTemplate->Object().Instantiate(Object()).Get<HoleStorageItem>());
  // Up to five holes the row keeps its place. At a spacing of 1, six holes from -2.5 end at 2.5,
  // and seven from -3 end at 3.
  if (_holes.size() >= 6)
    Tweens::Move(Object(), Axis::X, _holes.size() == 7 ? startOfSeven : startOfSix, shiftTime);
  AutoFitterHorizontal();
}

void HoleStorageController::AutoFitterHorizontal() {
  float x = 0;
  for (const auto& hole : _holes) {
    hole->Object().SetLocalPosition({x, 0, 0});
    x += _spacingX;
  }
}

void HoleStorageController::ResetHoleHasScrews(int indexHole) {
  if (std::erase(holeHasScrews, indexHole) == 0) return;
  Log::Warning("Reset");
  // indexHole is looked up as a value in holeHasScrews but used as a position in masks.
  if (indexHole < std::ssize(masks)) masks.erase(masks.begin() + indexHole);
}

void HoleStorageController::OnWake() { Gm()->SetHoleStorageController(this); }

void HoleStorageController::OnStart() { Gpm()->OnAddHole.Add(this, &HoleStorageController::DoAdd); }

void HoleStorageController::OnDestroy() {
  if (Gpm()) Gpm()->OnAddHole.Remove(this);
}
