#include "playtest/watchdog.h"

#include "engine/physics/hinge_joint.h"
#include "engine/scene/scenes.h"
#include "game/puzzle/box_item.h"
#include "game/puzzle/hole_box.h"
#include "game/puzzle/hole_storage_item.h"
#include "game/puzzle/level_controller.h"
#include "game/puzzle/screw_item.h"
#include "playtest/board_view.h"
#include "playtest/screen_view.h"
#include "ui/windows/ui_pop_animate.h"

namespace playtest {
namespace {

// Far longer than a run of resets, and than the longest wait for a server.
constexpr double longestLock = 40;
constexpr double longestWithoutControls = 90;

void Demand(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(fault);
}

int ScrewsIn(const Component& place) {
  return static_cast<int>(place.Object().GetAllBelow<ScrewItem>().size());
}

void CheckScrews() {
  Demand(Scenes::FindAll<LevelController>().size() <= 1, "there is more than one level");
  const auto screws = Scenes::FindAll<ScrewItem>();
  Demand(screws.size() == Scenes::FindAll<BoxItem>().size() * BoxItem::slotCount,
         "the screws do not match the boxes");
  for (const auto& screw : screws) {
    const auto stored = screw->Object().GetAbove<HoleStorageItem>();
    const auto box = screw->Object().GetAbove<BoxItem>();
    const bool isOnBar = screw->HingerJoint() && screw->HingerJoint()->ConnectedBody();
    const bool isStored = stored && stored->ScrewItem() == screw;
    const bool isBoxed = box && box->TypeColor() == screw->TypeColor();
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

void Watchdog::Check() {
  CheckScrews();
  const bool hasWindowToClose = Scenes::FindFirst<UIPopAnimate>() || FindControl("ClickMask");
  if (!BoardView::IsLocked() || hasWindowToClose) lastUnlocked = Clock::Now();
  Demand(Clock::Now() - lastUnlocked < longestLock, "the board stays locked with no window to close");
  if (!ReachableControls().empty() ||
      std::ranges::any_of(BoardView::Look().screws, &BoardView::Screw::free)) {
    lastControl = Clock::Now();
  }
  Demand(Clock::Now() - lastControl < longestWithoutControls, "there is nothing left to press");
}

}  // namespace playtest
