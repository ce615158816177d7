/*
 * Runs the row of boxes from slot to departure. Screws reserve slots through SetParentScrewInBox,
 * and as flights end CloseFullBoxes packs what is full. A lone box then leaves through MoveDone, a
 * pair through DelayToMove. Both take the open boxes off the list as the slide starts, which may
 * raise the win, and bring the next box forward when it ends. The slot counters belong to the open
 * boxes and start afresh with each new current box.
 */
#include "game/puzzle/box_controller.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/tween/tweens.h"
#include "foundation/text/strings.h"
#include "game/play/game_manager.h"
#include "game/play/input_handler.h"
#include "game/play/observe.h"
#include "game/puzzle/box_item.h"
#include "game/puzzle/hole_storage_controller.h"
#include "game/puzzle/hole_storage_item.h"
#include "game/puzzle/screw_item.h"
#include "game/windows/ui_game.h"

namespace {

constexpr float rowY = -1;

/// From the middle of the screen to each of two open boxes.
constexpr float pairOffset = 3;
constexpr auto pauseBeforePairLeaves = 300ms;
constexpr float pairSlideDelay = 0.5f;
constexpr float pairSlidePlaces = 1.5f;

}  // namespace

void BoxController::InitCurrentBox(BoxItem& box) {
  _currentBox = box;
  totalHole = box.totalHoleBoxItem;
  countScrewInHoleBox = 0;
}

void BoxController::SetParentScrewInBox(SceneObject& transform, ScrewItem& screw, bool isBreakLimitBox,
                                        const std::function<void(bool, bool)>& callback,
                                        Ref<HoleStorageItem> hole, bool isSecondBox) {
  Log::Info("isBreakLimitBox: {}", Strings::FromFlag(isBreakLimitBox));
  // The limit grows to both boxes while the count runs on: with three slots each and two given
  // out, four of six remain.
  if (isSecondBox) totalHole = _currentBox->totalHoleBoxItem + secendCurBox->totalHoleBoxItem;
  // GetHole reserves the slot it returns, so it is called only after the count has shown that
  // there is room.
  const auto slot =
      countScrewInHoleBox < totalHole ? (isSecondBox ? secendCurBox : _currentBox)->GetHole() : nullptr;
  if (!slot) {
    if (isBreakLimitBox) callback(false, false);
    return;
  }

  Log::Info("Move In Box");
  ++countScrewInHoleBox;
  screw.isHole = true;
  transform.SetParent(slot);
  callback(true, false);
  if (hole) hole->ResetHole();
}

bool BoxController::SetSecondBox() {
  // A packed current box is already leaving or about to, so no partner may join it.
  if (_listBoxes.size() < 2 || secendCurBox || _currentBox->isAlPack) return false;
  secendCurBox = _listBoxes[1];
  Tweens::Move(_currentBox->Object(), Axis::X, pairOffset, slideTime);
  Tweens::Move(secendCurBox->Object(), Axis::X, -pairOffset, slideTime);
  secendCurBox->AutoCatchScrew();
  // Beside a full box the pair now waits for the second box, and the row may have filled meanwhile.
  CheckLoseAfterChange();
  return true;
}

// A missing box counts as done, so a lone open box decides the answer by itself. If one box of a
// pair is full and the other has a free slot, the answer is false.
bool BoxController::AreBoxesChanging() const {
  const auto isDone = [](const Ref<BoxItem>& box) { return !box || box->isAlPack || box->CheckBoxFull(); };
  return isDone(_currentBox) && isDone(secendCurBox);
}

bool BoxController::IsLastBoxOpen() const {
  // A leaving box is off the list but still current, so comparing with the front tells the two
  // states apart.
  return _listBoxes.size() == 1 && _listBoxes.front() == _currentBox && !AreBoxesChanging();
}

void BoxController::CloseFullBoxes() {
  if (!_currentBox) return;
  // Later flights call this again, and the isAlPack test keeps a box from being closed twice.
  const auto isDue = [](const Ref<BoxItem>& box) { return box->CheckBoxFull() && !box->isAlPack; };
  if (!secendCurBox) {
    if (isDue(_currentBox)) _currentBox->LidFall();
    return;
  }
  for (const auto& box : {_currentBox, secendCurBox}) {
    if (isDue(box)) box->OnlyLidDown();
  }
  if (_currentBox->isAlPack && secendCurBox->isAlPack) DelayToMove();
}

void BoxController::MoveDone() {
  const auto handOver = [this] {
    // Destroyed before the next box comes forward, because InitCurrentBox makes _currentBox refer
    // to that one.
    _currentBox->Object().DestroyNow();
    BringNextBoxForward(1);
  };
  _currentBox->NextBox(_spacingX, {this, handOver});
  TakeOpenBoxesOffTheRow();
}

Task<> BoxController::DelayToMove() {
  // CloseFullBoxes can get here again while the pair is still leaving; only the first call goes
  // on.
  if (std::exchange(areBothLeaving, true)) co_return;
  Gm()->cantClick = true;
  co_await Delay(pauseBeforePairLeaves);

  // areBothLeaving is cleared before the unlock, since UnlockBoard would otherwise still find the
  // pair leaving and keep the lock.
  const auto handOver = [this] {
    areBothLeaving = false;
    // After a reset the lock is no longer this row's to lift.
    if (IsEnabled()) Gm()->UnlockBoard();
    _currentBox->Object().DestroyNow();
    secendCurBox->Object().DestroyNow();
    BringNextBoxForward(2);
  };
  _currentBox->NextBox(pairSlidePlaces * _spacingX, {this, handOver}, pairSlideDelay);
  // No callback here: the partner's slide has the same length and delay, and its callback hands
  // over for both. A second one would bring the row forward twice.
  secendCurBox->NextBox(pairSlidePlaces * _spacingX, {}, pairSlideDelay);
  TakeOpenBoxesOffTheRow();
}

// A screen twice as high as wide gives 8.9, a square one 17.8.
float BoxController::SpacingForScreen() { return 17.8f / (Screen::Height() / Screen::Width()); }

void BoxController::AutoFitterHorizontal() {
  float x = 0;
  for (const auto& box : _listBoxes) {
    box->Object().SetLocalPosition({x, rowY, 0});
    x -= _spacingX;
  }
}

void BoxController::OnWake() { Gm()->SetBoxController(this); }

void BoxController::OnStart() {
  // Needs at least one box, as at(0) throws on an empty list. It also reads totalHoleBoxItem,
  // which the box sets when it wakes, so it has to wait until the start.
  InitCurrentBox(*_listBoxes.at(0));
  _spacingX = UIGame::Instance->spcingX;
  AutoFitterHorizontal();
  Screen::Resized().Add(this, [this] { Respace(); });
}

// In a window that has been made wider, the waiting boxes would show at its edge.
void BoxController::Respace() {
  UIGame::Instance->SetSpcingX();
  const float spacing = UIGame::Instance->spcingX;
  // Boxes on their way are spaced once they arrive.
  if (spacing == _spacingX || isMovingUp) return;
  for (const auto& box : _listBoxes) {
    if (box == _currentBox || box == secendCurBox) continue;
    // Waiting boxes stand at multiples of the spacing, so scaling x keeps their order and places:
    // from 10 to 12, a box at -20 goes to -24.
    box->Object().SetLocalPosition(box->Object().LocalPosition() * Vec3(spacing / _spacingX, 1, 1));
  }
  _spacingX = spacing;
}

void BoxController::TakeOpenBoxesOffTheRow() {
  std::erase(_listBoxes, _currentBox);
  std::erase(_listBoxes, secendCurBox);
  Iph()->canClick = false;
  // The exchange comes last, so isLastBox is set only when the win is really raised, and a second
  // pass cannot raise it again.
  if (!_listBoxes.empty() || !IsEnabled() || std::exchange(isLastBox, true)) return;
  Log::Info("Win");
  Observe::OnWin.Raise();
}

void BoxController::BringNextBoxForward(int places) {
  Iph()->canClick = true;
  if (_listBoxes.empty()) return;
  // Must precede AutoCatchScrew, which takes slots against the new box's counters.
  InitCurrentBox(*_listBoxes.front());
  isMovingUp = true;
  const Callback<> arrive(this, [this] {
    isMovingUp = false;
    Respace();
  });
  // After a pair has left, the next box stands two spacings to the left, so places is 2; after a
  // single box it is 1.
  for (const auto& box : _listBoxes) box->NextBox(static_cast<float>(places) * _spacingX, arrive);
  _currentBox->AutoCatchScrew();
  CheckLoseAfterChange();
}

// Checks that came due during the change were put off; only now is it known whether it has made room.
void BoxController::CheckLoseAfterChange() {
  const auto storage = Gm()->HoleStorageController();
  if (storage->CheckLose()) storage->CheckLoseBy();
}
