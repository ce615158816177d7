/*
 * Two walks through the withdrawal windows, which press controls by name or by shown text and hand
 * numbered picture names to `shoot`. Both begin with WalkTutorial, which earns coins, makes a
 * first withdrawal and closes its success window, so that the rest starts from the page behind it.
 * The steps depend on their order: each press needs the window that the one before it opened.
 */
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "foundation/i18n/i18n.h"
#include "playtest/reports/tours.h"
#include "sdk/ads/game_ad.h"
#include "sdk/core/os_game_manager.h"

namespace playtest {
namespace {

/// Time for a toast to go.
constexpr double toastTime = 2.2;

// The counterpart of PressAndWait for things that are known by their text and not by a control's
// name.
void ChooseAndWait(Driver& game, const std::string& label) {
  game.PressText(label);
  game.Wait(popTime);
}

/// Earns coins, and makes the first withdrawal as the tutorial shows it.
void WalkTutorial(Driver& game, int videos, const Shoot& shoot) {
  game.UntilPlayable();
  for (int video = 0; video < videos; ++video) {
    const auto paid = GameAd::ShowAd(true, false);
    // Each video has to be done before the next is asked for.
    game.WaitFor([&] { return paid.IsDone(); });
  }
  // What the next start would do.
  GlobalEvent::Dispatcher(OrvixEvents_OS::OSEvents::OnFreshRealMoneyNum);
  OSGameManager::I->GetWithdrawalInfo();
  game.Until("ClickRBWithDraw");
  // Lets toasts go first, so that none is in the picture.
  game.Wait(toastTime);
  shoot("withdraw_01_tutorial_button");
  PressAndWait(game, "ClickRBWithDraw");
  PressAndWait(game, "ClickOItem");
  shoot("withdraw_02_tutorial_amount");
  PressAndWait(game, "BtnWithdrawCash");
  game.Type(0, "ana@example.com");
  PressAndWait(game, "OnButtonClickWithdrawal", toastTime);
  shoot("withdraw_03_success");
  PressAndWait(game, "Close");
}

}  // namespace

void WalkWithdrawal(Driver& game, const Shoot& shoot) {
  WalkTutorial(game, 6, shoot);
  ChooseAndWait(game, "BRL 1");
  shoot("withdraw_04_page");
  PressAndWait(game, "BtnRecord");
  shoot("withdraw_05_history");
  // This text comes from the translation table, while the other labels here are written out.
  ChooseAndWait(game, OrvixUtils::I18n::I18N::Instance()->GetValue("tab_Completed"));
  shoot("withdraw_06_history_empty");
  PressAndWait(game, "Close");
  PressAndWait(game, "OnButtonClickSwitch");
  ChooseAndWait(game, "Russia/RU");
  shoot("withdraw_07_countries");
  PressAndWait(game, "OnButtonClickConfirm");
  ChooseAndWait(game, "RUB 10");
  PressAndWait(game, "btnWithdrawCash");
  shoot("withdraw_08_form");
}

void WalkRefusedWithdrawal(Driver& game, const Shoot& shoot) {
  // The empty function drops the tutorial's pictures, which WalkWithdrawal takes. The 14 videos,
  // against 6 there, are for the larger amount below.
  WalkTutorial(game, 14, [](const std::string&) {});
  ChooseAndWait(game, "Demo Banco");
  ChooseAndWait(game, "BRL 2");
  game.Type(0, "1");
  shoot("withdraw_09_typed_amount");
  PressAndWait(game, "btnWithdrawCash");
  game.Type(0, "ana-1234");
  game.Type(1, "Ana Conceição");
  game.Type(2, "12345678900");
  PressAndWait(game, "dropdown");
  shoot("withdraw_10_long_form");
  PressAndWait(game, "option1");
  // Shorter than toastTime, so that a toast raised by this press is still up for the picture.
  PressAndWait(game, "OnButtonClickWithdrawal", 0.4);
  shoot("withdraw_11_refused");
}

}  // namespace playtest
