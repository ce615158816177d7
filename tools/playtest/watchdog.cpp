/*
 * Follows a running game and reports states that should not occur. Look keeps the tally of decided
 * levels, watches each loss for a while and times a full storage row; it never throws for what it
 * finds, but stores it in `fault`. Check throws that stored fault first, then inspects the screws
 * and the two timers for a locked board and for nothing to press. Both are meant to be called over
 * and over, since the timers only know what was seen at those calls.
 */
#include "playtest/watchdog.h"

#include "engine/physics/hinge_joint.h"
#include "engine/scene/scenes.h"
#include "game/play/game_manager.h"
#include "game/play/level_manager.h"
#include "game/puzzle/box_controller.h"
#include "game/puzzle/box_item.h"
#include "game/puzzle/hole_box.h"
#include "game/puzzle/hole_storage_controller.h"
#include "game/puzzle/hole_storage_item.h"
#include "game/puzzle/level_controller.h"
#include "game/puzzle/screw_item.h"
#include "game/windows/ui_lose.h"
#include "playtest/board_view.h"
#include "playtest/screen_view.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

namespace playtest {
namespace {

// Far longer than a run of resets, and than the longest wait for a server.
constexpr double longestLock = 40;
constexpr double longestWithoutControls = 90;

/// A loss is watched until the lose window has been up this long, or at the most for the second limit.
constexpr double watchWithWindowUp = 1;
constexpr double longestWatch = 4;

/// Well beyond the pause of a lose check.
constexpr double longestFullRowGoingOn = 2;

bool IsFree(const Ref<HoleStorageItem>& hole) { return !hole->IsHasScrew(); }

/// Only when a box change is under way may a level go on with its storage row full.
bool AreBoxesChanging() {
  // One open box that is neither packed nor full is enough for false. With no open box at all this
  // is true, because all_of holds for an empty list.
  return std::ranges::all_of(BoardView::OpenBoxes(), [](const BoardView::Box& box) {
    return box.packed || box.filled == BoxItem::slotCount;
  });
}

void Demand(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(fault);
}

// Counts what really hangs below the place in the scene, to be held against the place's own mark.
int ScrewsIn(const Component& place) {
  return static_cast<int>(place.Object().GetAllBelow<ScrewItem>().size());
}

void CheckScrews() {
  Demand(Scenes::FindAll<LevelController>().size() <= 1, "there is more than one level");
  const auto screws = Scenes::FindAll<ScrewItem>();
  // Every box in the scene accounts for slotCount screws, whether they are still on bars, stored
  // or already boxed.
  Demand(screws.size() == Scenes::FindAll<BoxItem>().size() * BoxItem::slotCount,
         "the screws do not match the boxes");
  for (const auto& screw : screws) {
    const auto stored = screw->Object().GetAbove<HoleStorageItem>();
    const auto box = screw->Object().GetAbove<BoxItem>();
    const bool isOnBar = screw->HingerJoint() && screw->HingerJoint()->ConnectedBody();
    // The hole has to point back at this screw; merely hanging below it is not enough.
    const bool isStored = stored && stored->ScrewItem() == screw;
    // A screw in a box of another colour counts as not boxed, and so is reported below.
    const bool isBoxed = box && box->TypeColor() == screw->TypeColor();
    // The three add up as 0 or 1 each: a sum of 0 is a screw that is nowhere, 2 one that is in two
    // places.
    Demand(isOnBar + isStored + isBoxed == 1, "a screw is not in exactly one place");
  }
  for (const auto& slot : Scenes::FindAll<HoleBox>()) {
    Demand(ScrewsIn(*slot) == (slot->IsHasScrew() ? 1 : 0), "a slot does not hold what it is marked with");
  }
  for (const auto& hole : Scenes::FindAll<HoleStorageItem>()) {
    Demand(ScrewsIn(*hole) == (hole->IsHasScrew() ? 1 : 0),
           "a storage hole does not hold what it is marked with");
  }
}

}  // namespace

Watchdog::Watchdog() {
  // Takes the present decision as already seen, so that the first Look does not count it.
  if (BoardView::HasLevel() && GameManager::Instance->IsLevelDecided())
    decidedChange = GameManager::Instance->LevelManager()->LatestChange();
}

void Watchdog::Look() {
  const auto game = GameManager::Instance;
  const bool isDecided = BoardView::HasLevel() && game->IsLevelDecided();
  // A level stays decided for many frames; comparing the change number counts it once. An empty
  // decidedChange differs from every number, so the first decision is counted too.
  if (isDecided && decidedChange != game->LevelManager()->LatestChange()) {
    decidedChange = game->LevelManager()->LatestChange();
    // No boxes left means a win; any other decision is a loss, and is tallied only when its watch
    // ends.
    if (game->BoxController()->_listBoxes.empty()) {
      ++tally.won;
    } else {
      watch = Watch{.since = Clock::Now()};
    }
  }
  // Before the test below, so that what this frame shows still counts towards the verdict.
  if (watch) Follow(*watch);
  // Ends when the level is no longer decided or one of the limits is reached. For a loss at 10.0
  // with the window first seen at 11.5, that is at 12.5; with no window, at 14.0.
  if (watch &&
      (!isDecided || (watch->windowSince && Clock::Now() - *watch->windowSince >= watchWithWindowUp) ||
       Clock::Now() - watch->since >= longestWatch)) {
    ++(watch->holeCameFree ? tally.unfair : tally.lost);
    if (watch->holeCameFree) fault = "a storage hole came free while the lose window was up";
    watch.reset();
  }
  LookAtTheRow();
}

void Watchdog::Follow(Watch& loss) {
  // The level can go away during a watch. Look then ends the watch in the same call, as nothing is
  // decided any more.
  if (!BoardView::HasLevel()) return;
  const auto& holes = GameManager::Instance->HoleStorageController()->Holes();
  // Stays set for the rest of the watch, even if the hole fills again.
  loss.holeCameFree |= std::ranges::any_of(holes, IsFree);
  if (!loss.windowSince && UIManager::Instance->IsWindowOpen<UILose>()) loss.windowSince = Clock::Now();
}

void Watchdog::LookAtTheRow() {
  const bool isFullAndGoingOn = [] {
    if (!BoardView::HasLevel() || GameManager::Instance->IsLevelDecided()) return false;
    const auto row = GameManager::Instance->HoleStorageController();
    // The check for an empty row is needed because none_of would call a row without holes full.
    return row->IsEnabled() && !row->Holes().empty() && std::ranges::none_of(row->Holes(), IsFree) &&
           !AreBoxesChanging();
  }();
  // Any frame in which this does not hold starts the time afresh, so the row has to be full
  // without a break.
  if (!isFullAndGoingOn) return fullSince.reset();
  if (!fullSince) fullSince = Clock::Now();
  if (Clock::Now() - *fullSince >= longestFullRowGoingOn)
    fault = "the storage row is full, and the level goes on";
}

void Watchdog::Check() {
  // Cleared as it is thrown, so that one fault is reported once.
  if (fault) throw std::runtime_error(*std::exchange(fault, std::nullopt));
  CheckScrews();
  const bool hasWindowToClose = Scenes::FindFirst<UIPopAnimate>() || FindControl("ClickMask");
  // A lock with a window up is the player's to end, and so does not count. If the board is last
  // seen unlocked at 100, a Check at 140 or later throws.
  if (!BoardView::IsLocked() || hasWindowToClose) lastUnlocked = Clock::Now();
  Demand(Clock::Now() - lastUnlocked < longestLock, "the board stays locked with no window to close");
  // A screw that a tap can reach is a way forward as well, even with no control on the screen.
  if (!ReachableControls().empty() ||
      std::ranges::any_of(BoardView::Look().screws, &BoardView::Screw::free)) {
    lastControl = Clock::Now();
  }
  Demand(Clock::Now() - lastControl < longestWithoutControls, "there is nothing left to press");
}

}  // namespace playtest
