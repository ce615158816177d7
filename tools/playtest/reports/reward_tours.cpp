/*
 * Two tours that press their way through the reward windows and the debug panel. Each step starts
 * from the window that the step before left open, so the order of presses matters.
 */
#include "game/windows/ui_game_win.h"
#include "playtest/reports/tours.h"
#include "reward_ui/popups/ui_pop_box_ad.h"
#include "sdk/record/os_data_manager.h"
#include "ui/windows/ui_manager.h"

namespace playtest {

void WalkRewards(Driver& game, const Shoot& shoot) {
  game.UntilPlayable();
  OSDataManager::I()->SetIsTutorial_WithDraw(true);
  PressAndWait(game, "boxBtn");
  game.Until("UIRBGainRedBag/closeBtn");
  shoot("reward_with_offer");
  PressAndWait(game, "btnAd");
  game.Until("btnGain");
  game.Wait(2);
  shoot("reward");
  // Caught 0.75 s after the press with the coins in flight; the next wait brings the landing, 2.35
  // s after it.
  PressAndWait(game, "btnGain", 0.75);
  shoot("reward_coin_flight");
  game.Wait(1.6);
  shoot("reward_coins_landing");

  game.Until("flyRbBtn", 40);
  game.Wait(2);
  shoot("reward_flying_box_and_hint");
  PressAndWait(game, "moreBtn");
  shoot("more_games");
  PressAndWait(game, "Close");
  PressAndWait(game, "FRBInfoRoot/btnWithdraw");
  shoot("dollar_balance");
  PressAndWait(game, "btnGain");

  // No flow opens these two.
  UIManager::Instance->OpenWindow<UIPopBoxAd>()->Open();
  game.Wait(2.5);
  shoot("box_offer");
  PressAndWait(game, "btnNo");
  UIManager::Instance->OpenWindow<Qe::UIGameWin>()->Open();
  game.Wait(2);
  shoot("dollar_win");
}

void WalkDebugPanel(Driver& game, const Shoot& shoot) {
  game.UntilPlayable();
  // AllTours turns the Debug setting on for this run.
  PressAndWait(game, "btnTest");
  PressAndWait(game, "fpsTog");
  shoot("debug_panel");
  PressAndWait(game, "TestADButton");
  shoot("debug_ads");
}

}  // namespace playtest
