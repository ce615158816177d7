#include "playtest/reports/tours.h"

#include "playtest/board_view.h"
#include "playtest/bot.h"

namespace playtest {
namespace {

/// Time for a window to pop in or out.
constexpr double popTime = 0.6;

void PressAndWait(Driver& game, const std::string& name, double seconds = popTime) {
  game.Until(name);
  game.Press(name);
  game.Wait(seconds);
}

void WalkFirstGame(Driver& game, const Shoot& shoot) {
  game.UntilPlayable();
  game.Wait(2);
  shoot("guide_1");
  game.Tap(BoardView::Look().screws.front().point);
  game.Wait(3);
  shoot("guide_2");
  PressAndWait(game, "ClickMask", 1.2);
  shoot("guide_3");
  Autoplay(game);
  game.Until("UIWin/closeBtn");
  game.Wait(0.4);
  shoot("win");
}

void WalkHud(Driver& game, const Shoot& shoot) {
  game.UntilPlayable();
  shoot("board");
  for (const char* prop : {"addHoleBtn", "addHoleBtn", "addBoxBtn"}) PressAndWait(game, prop, 1.2);
  shoot("board_with_props");
  for (int use = 0; use < 2; ++use) PressAndWait(game, "hintBtn");
  PressAndWait(game, "hintBtn", 1);
  shoot("buy_prop");
  PressAndWait(game, "closeBtn");
  PressAndWait(game, "settingBtn");
  shoot("settings");
  PressAndWait(game, "dropdown");
  shoot("settings_languages");
}

void WalkLoss(Driver& game, const Shoot& shoot) {
  game.UntilPlayable();
  game.WaitFor([&] {
    const BoardView board = BoardView::Look();
    const auto misfit = std::ranges::find_if(
        board.screws, [&](const auto& screw) { return screw.free && screw.color != board.boxes[0].color; });
    if (misfit != board.screws.end()) game.Tap(misfit->point);
    return BoardView::IsLocked();
  });
  game.Until("UILose/closeBtn");
  game.Wait(popTime);
  shoot("lose");
}

void WalkTip(Driver& game, const Shoot& shoot) {
  game.UntilPlayable();
  game.Type(0, "0");
  PressAndWait(game, "GoLevelBtn", 0.7);
  shoot("tip");
}

}  // namespace

std::vector<Tour> AllTours() {
  return {
      {[](Setup& setup) { setup.level = 1; }, WalkFirstGame},
      {[](Setup& setup) { setup.level = 12; }, WalkHud},
      {[](Setup& setup) { setup.level = 12; }, WalkLoss},
      {[](Setup& setup) {
         setup.level = 5;
         setup.settings["Debug"] = true;
       },
       WalkTip},
  };
}

}  // namespace playtest
