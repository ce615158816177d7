/*
 * Fills a level's bar holes with coloured screws at its start, then reshuffles them or sends them
 * off when the play manager's events fire. The scene's holes are collected into the storage row's
 * `masks`, and a screw's `indexHole` is its place there, so dealing and linking rely on the order
 * of that list. `FindFault` rebuilds the list and therefore has to run before a deal. Later steps
 * work on `screws`, which shrinks as screws leave the board.
 */
#include "game/puzzle/level_controller.h"

#include "engine/core/log.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/events/global_event.h"
#include "game/play/game_manager.h"
#include "game/play/game_play_manager.h"
#include "game/puzzle/bar_item.h"
#include "game/puzzle/box_controller.h"
#include "game/puzzle/box_item.h"
#include "game/puzzle/hole_storage_controller.h"
#include "game/puzzle/mask_object.h"
#include "game/puzzle/piece_templates.h"
#include "game/puzzle/screw_item.h"
#include "game/record/data_manager.h"
#include "game/windows/ui_game.h"
#include "game/windows/ui_guide.h"

namespace {

constexpr Vec3 pegPosition{0, 0, 0.07f};
constexpr Vec3 pegScale{1.2f, 1.2f, 1};
constexpr Vec3 holeScale{0.7f, 0.7f, 1};
constexpr Vec3 deepHoleScale{0.7f, 0.7f, 1.5f};

// Sets both ends of the link, but former partners still point here until the caller relinks or
// clears them.
void Link(ScrewItem& screw, MaskObject& hole) {
  hole.screwItem = screw;
  screw.maskObject = hole;
}

// Moves the screw, gives it the local scale of the bar above the hole, and ties its hinge to that
// bar's body. Without a bar the screw is moved but keeps its size and its hinge as they were.
void DriveIn(ScrewItem& screw, const MaskObject& hole) {
  screw.Object().SetPosition(hole.Object().Position());
  const auto bar = hole.Object().GetAbove<BarItem>();
  if (!bar) return Log::Error("BarItem component not found in parent of newMask.");
  screw.Resize(bar->Object().LocalScale());
  if (const auto hinge = screw.HingerJoint()) hinge->Connect(bar->Object().Get<RigidBody>());
}

void PointGuideAt(const MaskObject& hole) {
  const Vec3 place = hole.Object().Position();
  const Vec2 point = Camera::Main()->WorldToScreen(place);
  Log::Info("first hole at ({}, {}, {}), on the screen at ({}, {})", place.x, place.y, place.z, point.x,
            point.y);
  UIGame::Instance->uiGuide->nextPos = {point, 0};
}

}  // namespace

bool LevelController::Check() {
  const auto fault = FindFault(*Gm()->HoleStorageController());
  if (fault) GlobalEvent::Dispatcher("ShowTips", *fault);
  return !fault;
}

void LevelController::GenScrew() {
  if (!Check()) return;
  HoleStorageController& storage = *Gm()->HoleStorageController();
  const SceneObject& peg = *Resources::LoadTemplate("YuanZhu");
  // The holes are fitted first because the deal copies their positions, and fitting sets their
  // local z to 0.
  for (const auto& hole : storage.masks) FitHole(hole->Object(), peg);
  Deal(storage);
  for (const auto& screw : screws) Link(*screw, *storage.masks[screw->indexHole]);
}

bool LevelController::CheckInEditor() {
  if (!storageController)
    storageController = Object().FindChild("HoleStorageController")->Get<HoleStorageController>();
  return !FindFault(*storageController);
}

void LevelController::GenScrewEditor() {
  if (CheckInEditor()) Deal(*storageController);
}

// Finding nothing is fine: a stored screw that moves on to a box comes through here again after it
// has left the list.
void LevelController::DeleteScrew(const ScrewItem& screw) {
  std::erase_if(screws, [&](const Ref<ScrewItem>& listed) { return listed == screw; });
}

void LevelController::NewShuffle() {
  if (screws.empty()) return;
  // A copy, because `indexHole` and `holeHasScrews` refer to the order of the original list.
  auto holes = Gm()->HoleStorageController()->masks;
  std::erase_if(holes, [](const Ref<MaskObject>& hole) { return !hole || !hole->screwItem; });
  Shuffle(holes);
  // A screw clears its hole's link and leaves `screws` in one go, so there is normally one hole
  // for each screw here, and the old links are overwritten.
  for (std::size_t i = 0; i < screws.size(); ++i) {
    if (screws[i]->isHole) continue;
    if (i >= holes.size()) return Log::Error("MaskObject component not found on position transform.");
    Link(*screws[i], *holes[i]);
    DriveIn(*screws[i], *holes[i]);
  }
}

void LevelController::AutoMatch() {
  const auto box = Gm()->BoxController()->CurrentBox();
  if (!box) return;
  // Over a copy, since each screw takes itself off the list.
  for (const auto& screw : std::vector(screws)) {
    // `ChooseBox` looks at the second open box first, so a screw may land there when both boxes
    // share the colour.
    if (screw->TypeColor() == box->TypeColor() && !screw->isHole) screw->MoveToTarget(false, true, {});
  }
}

void LevelController::GiveUp() {
  _boxController->SetEnabled(false);
  Gm()->HoleStorageController()->SetEnabled(false);
}

void LevelController::OnStart() {
  Gpm()->OnShuffle.Add(this, &LevelController::NewShuffle);
  Gpm()->OnAutoMatch.Add(this, &LevelController::AutoMatch);
  GenScrew();
  // A level that failed its check has no screw to point at, and maybe no hole either.
  if (Dtm()->isFirstGame() && !screws.empty()) PointGuideAt(*Gm()->HoleStorageController()->masks.at(0));
}

void LevelController::OnDestroy() {
  if (!Gpm()) return;
  Gpm()->OnShuffle.Remove(this);
  Gpm()->OnAutoMatch.Remove(this);
}

RandomStream& LevelController::rng() {
  static RandomStream stream;
  return stream;
}

std::optional<std::string> LevelController::FindFault(HoleStorageController& storage) {
  storage.masks = Scenes::FindAll<MaskObject>();
  quantityBox = static_cast<int>(Scenes::FindAll<BoxItem>().size());
  std::optional<std::string> fault;
  if (quantityBox * BoxItem::slotCount != static_cast<int>(storage.masks.size())) {
    fault = "Level data is wrong: the number of holes does not match the number of boxes";
  } else if (_typeColors.empty()) {
    fault = "Level data is wrong: the colour list is empty";
  }
  if (fault) Log::Error("{}: {}", Object().name, *fault);
  return fault;
}

void LevelController::Deal(HoleStorageController& storage) {
  screws.clear();
  std::vector<TypeColor> colors;
  for (const TypeColor color : _typeColors) colors.insert(colors.end(), BoxItem::slotCount, color);
  Shuffle(colors);
  // Colours beyond the number of holes are cut off, at random since the list is shuffled by now.
  // If there are too few, the last holes get `NONE`. A colour without a template leaves its hole
  // empty.
  colors.resize(storage.masks.size(), TypeColor::NONE);

  for (int i = 0; i < std::ssize(colors); ++i) {
    const auto source = _screwController->DataSOScrew->GetScrewItemOfType(colors[i]);
    if (!source) continue;
    const auto screw = source->Object().Instantiate(Object()).Get<ScrewItem>();
    storage.holeHasScrews.push_back(i);
    screw->indexHole = i;
    DriveIn(*screw, *storage.masks[i]);
    screws.push_back(screw);
  }
}

void LevelController::FitHole(SceneObject& hole, const SceneObject& peg) const {
  // The peg is the hole's child and takes on its scale: 1.2 times 0.7 gives 0.84 across, and in a
  // deep hole its offset of 0.07 becomes 0.105.
  SceneObject& ownPeg = peg.Instantiate(hole);
  ownPeg.SetLocalPosition(pegPosition);
  ownPeg.SetLocalScale(pegScale);
  hole.SetLocalScale(Object().name.find("Level_90") != std::string::npos ? deepHoleScale : holeScale);
  hole.SetLocalPosition({Vec2(hole.LocalPosition()), 0});
}
