/*
 * Plays a level by tapping, one decision at a time: look at the board, choose a free screw, tap
 * it, wait a moment and see whether the bars have moved. The game's win and lose events set the
 * outcome, which ends the loop; so does a long time without a screw leaving the bars. A fitting
 * screw comes first, and among equals Tactics judges which bar is best loosened.
 */
#include "playtest/bot.h"

#include <map>
#include <optional>

#include "engine/core/clock.h"
#include "game/play/observe.h"
#include "game/puzzle/box_item.h"
#include "playtest/board_view.h"
#include "playtest/driver.h"
#include "playtest/screen_view.h"
#include "playtest/tactics.h"

namespace playtest {
namespace {

using Screw = BoardView::Screw;

constexpr double glanceTime = 0.25;
constexpr double longestWaitForBars = 4;
constexpr double stuckAfter = 20;
constexpr float restingDistance = 0.03f;

// Its observers capture `this`, so it must stay in one place while it plays, and the destructor
// has to remove them.
class Bot {
 public:
  explicit Bot(Driver& game) : game(game) {
    // Whichever event comes first decides; value_or keeps an outcome that is already there.
    Observe::OnWin.Add({}, [this] { outcome = outcome.value_or(Outcome::Won); });
    Observe::OnLose.Add({}, [this] { outcome = outcome.value_or(Outcome::Lost); });
  }

  ~Bot() {
    Observe::OnWin.Remove({});
    Observe::OnLose.Remove({});
  }

  Outcome Play() {
    while (!outcome && Clock::Now() - lastProgress < stuckAfter) {
      Act();
      // Taken after the tap and before the wait, so that the comparison shows what moved in
      // between.
      const auto barsBefore = BoardView::BarEnds();
      game.WaitFor([this] { return outcome.has_value(); }, glanceTime);
      const auto isNear = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < restingDistance; };
      // Lists of different length are not equal, so a bar that has just dropped out also counts as
      // movement.
      barsRest = std::ranges::equal(barsBefore, BoardView::BarEnds(), isNear);
    }
    return outcome.value_or(Outcome::Stuck);
  }

 private:
  void Act() {
    // While the board is locked, the only tap is on the guide's mask, if there is one. The time of
    // last progress is not renewed here, so a lock that lasts too long ends as stuck.
    if (BoardView::IsLocked()) {
      if (const auto guideMask = FindControl("ClickMask")) game.Tap(guideMask->point);
      return;
    }
    // Also true when no box is open at all.
    const bool boxesAreChanging = std::ranges::none_of(BoardView::OpenBoxes(), HasRoom);
    if (boxesAreChanging) return;
    view = BoardView::Look();
    // Must come before the covered screws are erased, as it counts every screw still on a bar. The
    // count starts at 0, so the first look at a level with screws is progress too.
    if (screwsLeft != view.screws.size()) lastProgress = Clock::Now();
    screwsLeft = view.screws.size();
    for (const auto& box : view.boxes) boxesLeftWhenSeen[box.color] = view.boxesLeft;
    std::erase_if(view.screws, [](const Screw& screw) { return !screw.free; });
    if (const auto screw = Choose()) game.Tap(screw->point);
  }

  // Takes the best fitting screw, or waits a few seconds for moving bars, or else picks one to
  // store. Expects the view to hold free screws only.
  std::optional<Screw> Choose() const {
    if (view.screws.empty()) return std::nullopt;

    auto fitting = view.screws;
    std::erase_if(fitting, [this](const Screw& screw) { return !Fits(screw); });
    // A bar that still swings or falls may uncover something better than a screw to store.
    if (fitting.empty() && !barsRest && Clock::Now() - lastProgress < longestWaitForBars) return std::nullopt;

    const Tactics tactics(BoardView::Bars(), view.screws);
    const auto worth = [&](const Screw& screw) { return tactics.WorthOfLoosening(screw.bar); };
    if (!fitting.empty()) return std::ranges::max(fitting, {}, worth);
    // With no fitting screw, the worth of the bar is weighted by how soon the colour's box may
    // come.
    return std::ranges::max(view.screws, {},
                            [&](const Screw& screw) { return worth(screw) * Readiness(screw.color); });
  }

  static bool HasRoom(const BoardView::Box& box) { return box.filled < BoxItem::slotCount; }

  bool Fits(const Screw& screw) const {
    return std::ranges::any_of(view.boxes,
                               [&](const auto& box) { return box.color == screw.color && HasRoom(box); });
  }

  /// The longer a colour has had no box, the sooner its stored screws should leave.
  float Readiness(TypeColor color) const {
    constexpr int wholeRound = 4;
    constexpr float gainPerBox = 0.15f;
    const auto seen = boxesLeftWhenSeen.find(color);
    // A colour last seen with 10 boxes left, when 8 are left now, has waited 2 boxes and gets 1 +
    // 0.15 * 2 = 1.3. One never seen counts as 4, which is also the cap, and gets 1.6.
    const int boxesSince = seen == boxesLeftWhenSeen.end() ? wholeRound : seen->second - view.boxesLeft;
    return 1 + gainPerBox * static_cast<float>(std::min(boxesSince, wholeRound));
  }

  Driver& game;
  BoardView view;
  std::optional<Outcome> outcome;
  std::map<TypeColor, int> boxesLeftWhenSeen;
  std::size_t screwsLeft = 0;
  double lastProgress = Clock::Now();
  // Starts as true, so the first choice does not wait for bars.
  bool barsRest = true;
};

}  // namespace

std::string_view NameOf(Outcome outcome) {
  if (outcome == Outcome::Won) return "won";
  return outcome == Outcome::Lost ? "lost" : "stuck";
}

// The temporary lives until Play has returned, and only then are its observers removed.
Outcome Autoplay(Driver& game) { return Bot(game).Play(); }

}  // namespace playtest
