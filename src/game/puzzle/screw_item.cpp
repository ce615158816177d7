#include "game/puzzle/screw_item.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/tween/tweens.h"
#include "foundation/text/strings.h"
#include "game/play/game_manager.h"
#include "game/play/level_manager.h"
#include "game/puzzle/bar_item.h"
#include "game/puzzle/box_controller.h"
#include "game/puzzle/box_item.h"
#include "game/puzzle/hole_storage_controller.h"
#include "game/puzzle/level_controller.h"
#include "game/puzzle/mask_object.h"

namespace {

/// Local z in the new parent: where the screw hovers, and where it comes to rest.
struct Approach {
  float hover;
  float seat;
};

constexpr Approach intoSlot{1.5f, -0.25f};
constexpr Approach intoStorage{-1.5f, 0.1f};
constexpr Vec3 flightAngles{15, 0, 180};
constexpr float moveTime = 0.25f;
constexpr float hoverTime = 0.1f;
constexpr float straightenDelay = 0.5f;

}  // namespace

void ScrewItem::MoveToTarget(bool isOnHole, bool isBreakLimitBox, Ref<HoleStorageItem> hole) {
  LeaveBoard();
  Log::Info("AutoCatchScrew isBreakLimitBox {}", Strings::FromFlag(isBreakLimitBox));
  if (const auto box = ChooseBox()) {
    const auto row = Gm()->BoxController();
    const auto fly = [this](bool isMove, bool toStorage) { MoveScrewTween(isMove, toStorage); };
    row->SetParentScrewInBox(Object(), *this, isBreakLimitBox, fly, hole, box == row->secendCurBox);
    return;
  }
  Log::Info("Move in hole");
  if (!isOnHole) MoveToStorage();
}

void ScrewItem::MoveScrewTween(bool isMove, bool isHole) {
  if (!isMove) return;
  if (boxcolider) boxcolider->SetEnabled(false);
  if (_hingJoint) Object().Remove(*_hingJoint);

  // A box may catch the screw while it is still on its way into storage.
  Tweens::Kill(this);
  const Approach approach = isHole ? intoStorage : intoSlot;
  const auto row = Gm()->BoxController();
  Tweens::NewSequence()
      .Append(Tweens::LocalMove(Object(), {0, 0, approach.hover}, moveTime))
      .Join(Tweens::Rotate(Object(), flightAngles, moveTime))
      // The screws of a crowded board are smaller than slots and storage holes.
      .Join(Tweens::Scale(Object(), Vec3(1), moveTime))
      .AppendInterval(hoverTime)
      .Append(Tweens::LocalMove(Object(), {0, 0, approach.seat}, moveTime))
      .Id(this)
      .OnComplete(row, [row] { row->CloseFullBoxes(); });
  Tweens::NewSequence()
      .AppendInterval(straightenDelay)
      .Append(Tweens::Rotate(Object(), {}, moveTime))
      .Id(this);
}

void ScrewItem::Resize(Vec3 scale) { Object().SetLocalScale(scale); }

void ScrewItem::CheckCanUp() const { Log::Info("Can Up"); }

void ScrewItem::OnWake() {
  _barItem = Object().GetAbove<BarItem>();
  boxcolider = Object().Get<BoxCollider>();
}

void ScrewItem::LeaveBoard() {
  if (maskObject) maskObject->screwItem = nullptr;
  maskObject = nullptr;
  Gm()->LevelManager()->nowLevelObj()->Get<LevelController>()->DeleteScrew(*this);
}

// A box that is full but not yet packed is still chosen, and then refuses: a tap too many in a quick run
// must not cost a storage hole.
Ref<BoxItem> ScrewItem::ChooseBox() const {
  const auto row = Gm()->BoxController();
  Ref<BoxItem> chosen;
  for (const auto& box : {row->secendCurBox, row->CurrentBox()}) {
    if (!box || box->TypeColor() != _typeColor || box->isAlPack) continue;
    if (!box->CheckBoxFull()) return box;
    chosen = box;
  }
  return chosen;
}

void ScrewItem::MoveToStorage() {
  const auto hole = Gm()->HoleStorageController()->GetHoleStorageEmpty(*this);
  if (!hole) return;
  Object().SetParent(hole);
  MoveScrewTween(true, true);
}
