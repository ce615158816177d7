/*
 * Reads the running game's objects into plain values that a player could see: boxes, storage,
 * screws and bars. Look gathers the whole puzzle, except for the bars, which have queries of their
 * own. These readers first check for a level and return something empty without one. Whether a
 * screw can be tapped is found by asking the game's own input handler, not worked out from the
 * layers.
 */
#include "playtest/board_view.h"

#include "content/theme.h"
#include "engine/canvas/canvases.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/camera.h"
#include "game/play/game_manager.h"
#include "game/play/input_handler.h"
#include "game/play/level_manager.h"
#include "game/puzzle/bar_item.h"
#include "game/puzzle/box_controller.h"
#include "game/puzzle/box_item.h"
#include "game/puzzle/hole_storage_controller.h"
#include "game/puzzle/hole_storage_item.h"
#include "game/puzzle/screw_item.h"
#include "playtest/screen_view.h"

namespace playtest {
namespace {

// Null before the game manager exists, so callers need no check of their own for it.
Ref<SceneObject> Level() {
  return GameManager::Instance ? GameManager::Instance->LevelManager()->nowLevelObj() : nullptr;
}

// The screw must still have its hinge joint, through which its bar is found. Probes the middle
// first and then eight points around it, and keeps the first that a tap would reach.
BoardView::Screw LookAt(ScrewItem& screw, const Camera& camera) {
  constexpr float edge = theme::board::headRadius * 0.7f;
  // 0.707 is about one over the square root of two, so the diagonal points lie on the same circle
  // as the straight ones.
  constexpr float diagonal = edge * 0.707f;
  const SceneObject& bar = screw.HingerJoint()->ConnectedBody()->Object();
  const Vec3 middle = screw.Object().Position();
  const auto pixelAt = [&](Vec2 offset) {
    // Rounded to whole pixels, so that the point tested is the very one reported.
    return glm::round(Vec2(camera.WorldToScreen(middle + Vec3(offset, 0) * screw.Object().LocalScale())));
  };

  // Stands as it is when no probe succeeds: the middle, not free.
  BoardView::Screw seen{screw.TypeColor(), FlipY(pixelAt({})), false, bar.InstanceId()};
  for (const Vec2 offset : {Vec2(),
                            {edge, 0},
                            {-edge, 0},
                            {0, edge},
                            {0, -edge},
                            {diagonal, diagonal},
                            {-diagonal, diagonal},
                            {diagonal, -diagonal},
                            {-diagonal, -diagonal}}) {
    const Vec2 pixel = pixelAt(offset);
    // Fails when another screw or none is hit, or when part of a canvas lies at that pixel. Both
    // tests take the pixel as the camera gives it; only the reported point is flipped.
    if (InputHandler::Instance->ScrewAt(pixel) != screw || Canvases::Raycast(pixel)) continue;
    seen.point = FlipY(pixel);
    seen.free = true;
    break;
  }
  return seen;
}

}  // namespace

BoardView BoardView::Look() {
  BoardView view;
  if (!HasLevel()) return view;

  view.boxes = OpenBoxes();
  view.boxesLeft = static_cast<int>(GameManager::Instance->BoxController()->_listBoxes.size());

  for (const auto& hole : GameManager::Instance->HoleStorageController()->Holes()) {
    // Empty holes are listed too, so the length is the number of holes and not of stored screws.
    view.storage.push_back(hole->ScrewItem() ? hole->ScrewItem()->TypeColor() : TypeColor::NONE);
  }

  const Camera& camera = *Camera::Main();
  for (const auto& screw : Level()->GetAllBelow<ScrewItem>()) {
    // A screw without a joint no longer holds a bar, and LookAt could not handle it.
    if (screw->HingerJoint()) view.screws.push_back(LookAt(*screw, camera));
  }
  return view;
}

std::vector<BoardView::Box> BoardView::OpenBoxes() {
  std::vector<Box> boxes;
  if (!HasLevel()) return boxes;
  const auto row = GameManager::Instance->BoxController();
  // Either place can be empty, so the result has zero to two boxes.
  for (const auto& box : {row->CurrentBox(), row->secendCurBox}) {
    if (box) boxes.push_back({box->TypeColor(), box->TakenSlots(), box->isAlPack});
  }
  return boxes;
}

bool BoardView::HasLevel() { return static_cast<bool>(Level()); }

// A game that has not started counts as locked.
bool BoardView::IsLocked() { return !GameManager::Instance || GameManager::Instance->cantClick; }

std::vector<BoardView::Bar> BoardView::Bars() {
  std::vector<Bar> bars;
  if (!HasLevel()) return bars;
  for (const auto& item : Level()->GetAllBelow<BarItem>()) {
    const SceneObject& bar = item->Object();
    const Vec3 size = bar.Get<BoxCollider>()->size;
    // The depth is a multiple of the spacing, towards negative z: at three spacings, -z / spacing
    // gives 3. Rounding absorbs small errors.
    const auto layer = static_cast<int>(std::lround(-bar.LocalPosition().z / theme::board::layerSpacing));
    // The ends go through the object's transform, so they follow a bar that has swung. The width
    // is a plain length and needs its scale applied by hand.
    bars.push_back({bar.InstanceId(),
                    {layer, bar.ToWorld({-size.x / 2, 0, 0}), bar.ToWorld({size.x / 2, 0, 0})},
                    size.y * bar.LocalScale().y});
  }
  return bars;
}

// Two points a bar, in the order of Bars. A bar that drops out shortens the list, which a
// comparison of two lists notices as well.
std::vector<Vec3> BoardView::BarEnds() {
  std::vector<Vec3> ends;
  for (const Bar& bar : Bars()) {
    for (const Vec2 end : {bar.line.from, bar.line.to}) ends.emplace_back(end, 0);
  }
  return ends;
}

}  // namespace playtest
