/*
 * Holds most of the gallery's tours and the table that pairs each walk with the setup it needs. A
 * walk drives the game by control names, waits for windows to settle and calls the given function
 * to take a picture. The gallery starts a new game for each entry, so a walk can leave the game in
 * whatever state it ends in.
 */
#include "playtest/reports/tours.h"

#include "playtest/board_view.h"
#include "playtest/bot.h"
#include "playtest/reports/widget_sheet.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/dialogs/ui_pop_score.h"
#include "sdk/dialogs/ui_rb_tips_ctr.h"
#include "sdk/dialogs/ui_restart_app.h"
#include "ui/windows/ui_manager.h"

namespace playtest {
namespace {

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
  // Two presses come first, because the picture of the offer to buy is taken after the third.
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
  // Loses on purpose: each call looks at the board afresh and taps a free screw whose colour
  // differs from that of the first box. With no such screw it taps nothing and looks again, until
  // the board is locked.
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

void WalkBootAndConsole(Driver& game, const Shoot& shoot) {
  // The boot screen has to be caught before UntilPlayable, which waits until it has passed.
  game.Wait(1.3);
  shoot("boot");
  game.UntilPlayable();
  PressAndWait(game, "OpenConsole");
  PressAndWait(game, "ShowLogLine(Clone)");
  shoot("log_console");
}

void WalkAds(Driver& game, const Shoot& shoot) {
  Autoplay(game);
  PressAndWait(game, "claimBtn", 1.2);
  shoot("ad_video");
  game.Until("UIWin/closeBtn");
  game.Wait(popTime);
  shoot("win_claimed");
  game.Press("UIWin/closeBtn");
  game.Wait(popTime);
  // A second game is needed for the other way out of the win window: the first win is claimed,
  // this one is closed unclaimed.
  Autoplay(game);
  PressAndWait(game, "UIWin/closeBtn", 1.2);
  shoot("ad_interstitial");
}

template <class Dialog>
void ShootDialog(Driver& game, const Shoot& shoot, const std::string& name) {
  const auto dialog = UIManager::Instance->OpenWindow<Dialog>();
  dialog->Init();
  game.Wait(popTime);
  shoot(name);
  // Hidden again, so that the dialog does not stand in the next picture.
  dialog->Object().SetActive(false);
}

/// Only a server in trouble or a long game leads to these, so they are opened directly.
void WalkSystemDialogs(Driver& game, const Shoot& shoot) {
  game.UntilPlayable();
  ShootDialog<UIPopScore>(game, shoot, "rating");
  ShootDialog<UIPopProhibit>(game, shoot, "prohibit");
  ShootDialog<UIRestartAPP>(game, shoot, "restart");
  ShootDialog<UIResetLogin>(game, shoot, "reset_login");
  OSGameManager::I->OpenLoading();
  game.Wait(popTime);
  shoot("loading_overlay");
  // Closed before the toast is shown, to keep the overlay out of its picture.
  OSGameManager::I->CloseLoading();
  UIRBTipsCtr::ShowLocalised("ad_load_failed");
  shoot("toast");
}

}  // namespace

void PressAndWait(Driver& game, const std::string& name, double seconds) {
  game.Until(name);
  game.Press(name);
  game.Wait(seconds);
}

// The gallery runs each entry once per language, so a new entry costs one more game for each of
// them. The prepare functions are plain function pointers and their lambdas can capture nothing.
std::vector<Tour> AllTours() {
  return {
      {[](Setup& setup) { setup.level = 1; }, WalkFirstGame},
      {[](Setup& setup) { setup.level = 12; }, WalkHud},
      {[](Setup& setup) { setup.level = 12; }, WalkLoss},
      {[](Setup& setup) { setup.level = 12; }, WalkWithdrawal},
      {[](Setup& setup) { setup.level = 12; }, WalkRefusedWithdrawal},
      {[](Setup& setup) {
         setup.level = 5;
         setup.settings["Debug"] = true;
       },
       WalkTip},
      {[](Setup& setup) { setup.settings["Debug"] = true; }, WalkBootAndConsole},
      {[](Setup& setup) { setup.level = 2; }, WalkAds},
      {[](Setup& setup) { setup.level = 12; }, WalkSystemDialogs},
      {[](Setup& setup) { setup.level = 2; }, WalkWidgetSheet},
      {[](Setup& setup) { setup.level = 20; }, WalkRewards},
      {[](Setup& setup) {
         setup.level = 20;
         setup.settings["Debug"] = true;
       },
       WalkDebugPanel},
  };
}

}  // namespace playtest
