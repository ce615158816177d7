/*
 * Checks the top bar and the windows reached from it: balances, coin bursts, reward popups, the
 * flying box, the product list and the debug panel. Most tests start a level against the local
 * reward server, press controls by name, then read the texts on screen or the controllers' state.
 * Server answers and settings that the game reads at its start are changed before the level
 * starts, while later changes aim at one particular request. The tests of the frame rate replace
 * the function that runs a frame, so that they decide how long each one seems to take.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/input/screen.h"
#include "engine/loop/engine.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "flows/online_test.h"
#include "foundation/events/global_event.h"
#include "game/play/game_manager.h"
#include "game/puzzle/box_controller.h"
#include "game/puzzle/box_item.h"
#include "game/puzzle/hole_storage_item.h"
#include "game/windows/ui_game_win.h"
#include "playtest/board_view.h"
#include "reward_ui/balance/frb_account_manager.h"
#include "reward_ui/balance/remote_data_manager.h"
#include "reward_ui/debug/ui_test_root.h"
#include "reward_ui/flight/os_rp_ctr.h"
#include "reward_ui/popups/coin_ball_ctrl.h"
#include "reward_ui/popups/ui_pop_box_ad.h"
#include "reward_ui/popups/ui_rb_gain_red_bag.h"
#include "reward_ui/referral/cell_referral_bar.h"
#include "reward_ui/top_bar/frb_info_root.h"
#include "reward_ui/top_bar/rp_info_root.h"
#include "reward_ui/top_bar/top_root.h"
#include "reward_ui/top_bar/ui_rp_top.h"
#include "reward_ui/top_bar/withdraw_tips.h"
#include "sdk/ads/ad_config.h"
#include "support/log_capture.h"
#include "support/sound_capture.h"
#include "ui/windows/ui_manager.h"

namespace {

using playtest::FindControl;
using playtest::IsWindowOpen;
using playtest::ShownTexts;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// From a burst's start until its last coin has landed.
constexpr double burstTime = 2.6;

// Kept outside the fixture because the listener is a plain function and can carry no state of its
// own.
int coinsLanded = 0;
void CountCoin() { ++coinsLanded; }

struct TopBar : OnlineTest {
  // Waits for the control to appear, for up to 60 seconds, since many come late. The pause after
  // the press gives windows and answers time to arrive.
  void Press(const std::string& name, double seconds = 0.5) {
    game->Until(name, 60);
    game->Press(name);
    game->Wait(seconds);
  }

  static RpInfoRoot& Balance() { return *Scenes::FindFirst<RpInfoRoot>(); }
  static bool AreCoinsFlying() {
    return static_cast<bool>(OSRpCtr::I->trsEffectRoot->GetBelow<UIRBFlyItem>());
  }
  // Wraps one field the way the server's answers carry it: key "earningSwitch" and value 0 give
  // {"data": {"earningSwitch": 0}}.
  static Json Data(const char* key, Json value) {
    return Json::Object({{"data", Json::Object({{key, value}})}});
  }

  // Starts the game itself, so a caller must have changed the server or the plugin before. The
  // popup may still open and close, but no coins fly, the balance stays at zero and the flying box
  // stays away for 45 seconds.
  void ExpectNothingToEarn() {
    StartAtLevel(2);
    EXPECT_FALSE(FindControl("FRBInfoRoot/btnWithdraw"));
    Press("boxBtn");
    Press("btnGain");
    EXPECT_FALSE(AreCoinsFlying());
    EXPECT_EQ(Record().udCoin(), 0);
    EXPECT_FALSE(game->WaitFor([] { return FindControl("flyRbBtn").has_value(); }, 45));
  }
};

TEST_F(TopBar, AClaimedWinFliesCoinsToTheServersBalanceWhichOutlastsARestart) {
  // The stand-in inside the game, since a server's threads do not live on in a forked process.
  setup.settings = Json::Object();
  // Plays in a process of its own, so that what the second start knows must have been kept outside
  // the game's memory.
  InAnEarlierRun([this] {
    StartAtLevel(2);
    while (Autoplay(*game) != playtest::Outcome::Won) Press("UILose/closeBtn");
    Press("claimBtn");
    game->Until("btnMore");
    // The reward is granted, but the balance on show waits for the coins to land.
    EXPECT_EQ(Balance().txtFRB->text, "0");
    Press("UIWin/closeBtn");
    EXPECT_TRUE(AreCoinsFlying());
    game->Wait(burstTime);
    EXPECT_EQ(Balance().txtFRB->text, "2000");
  });
  StartAtLevel(3).Wait(1);
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"2000", "BRL", "$0"}));
}

TEST_F(TopBar, TheResidentBoxLeadsToThePopupWhereASecondVideoAddsToTheTotals) {
  StartAtLevel(2);
  Press("boxBtn");
  game->Until("btnAd");
  // The button for the video comes first; the one that declines it follows within 1.6 seconds.
  EXPECT_FALSE(FindControl("closeBtn") || FindControl("btnGain"));
  game->Until("closeBtn", 1.6);
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"+2000", "≈BRL 0.2"}));

  Press("btnAd");
  game->Until("btnGain");
  game->Wait(3);
  // The second video adds 2400 to the first 2000. At 10,000 coins to one BRL, 4400 coins are 0.44.
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"+4400", "≈BRL 0.44"}));
  // With the second reward taken, collecting is the one way on.
  EXPECT_FALSE(FindControl("closeBtn"));
  // Shorter than a whole burst, so that the new balance and the amount flying to it are both still
  // on show.
  Press("btnGain", 2.3);
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"4400", "+4400"}));
}

/// The widest and the narrowest shape of screen that the game keeps to.
struct Shaped : TopBar, testing::WithParamInterface<glm::ivec2> {
  /// On the screen, in pixels from the bottom left.
  static Rect AroundOnScreen(Vec3 centre, Vec3 halfSize) {
    // Projects two opposite corners and drops their depth, which gives pixels that compare
    // directly with the controls' rectangles.
    const Camera& camera = *Camera::Main();
    return {Vec2(camera.WorldToScreen(centre - halfSize)), Vec2(camera.WorldToScreen(centre + halfSize))};
  }
};

TEST_P(Shaped, TheTopBarLeavesTheBoxesAndTheBoardClear) {
  setup.size = GetParam();
  StartAtLevel(20).UntilPlayable();
  Record().SetIsTutorial_WithDraw(true);
  // The hint shows some ten seconds after the tutorial is done, and it must be on screen for its
  // place to be checked.
  game->Wait(11);
  const auto& hint = Scenes::FindFirst<WithdrawTips>()->Object();
  ASSERT_TRUE(hint.IsActiveInHierarchy());

  const SceneObject& bar = Scenes::FindFirst<UIRpTop>()->Object();
  const std::vector<std::pair<std::string, Rect>> controls{
      {"coins", Scenes::FindFirst<RpInfoRoot>()->Object().FindChild("pill")->WorldRect()},
      {"hint", hint.WorldRect()},
      {"dollars", Scenes::FindFirst<FRBInfoRoot>()->Object().FindChild("btnWithdraw")->WorldRect()},
      {"box", bar.FindChild("boxBtn")->WorldRect()},
      {"more", bar.FindChild("moreBtn")->WorldRect()}};
  std::vector<std::pair<std::string, Rect>> game{
      {"the box", AroundOnScreen(GameManager::Instance->BoxController()->_listBoxes[0]->Object().Position(),
                                 {2.2f, 1, 0})}};
  for (const auto& hole : Scenes::FindAll<HoleStorageItem>())
    game.emplace_back("a hole", AroundOnScreen(hole->Object().Position(), {0.5f, 0.5f, 0}));
  for (const auto& screw : playtest::BoardView::Look().screws) {
    // Tap points count from the top of the screen and the rectangles from the bottom, so the point
    // is flipped before a margin of 10 pixels is put around it.
    const Vec2 point = playtest::FlipY(screw.point);
    game.emplace_back("a screw", Rect{point - Vec2(10), point + Vec2(10)});
  }
  for (const auto& [control, area] : controls) {
    // An empty rectangle meets nothing, so without this a control with no size would pass every
    // check below.
    EXPECT_FALSE(area.IsEmpty()) << control;
    for (const auto& [thing, place] : game)
      EXPECT_TRUE(area.Intersection(place).IsEmpty()) << control << " on " << thing;
  }
}

TEST_P(Shaped, TheFlyingBoxKeepsClearOfTheStorageRowAndComesAgainAfterATap) {
  setup.size = GetParam();
  StartAtLevel(2);
  const SceneObject& box = *Scenes::FindFirst<TopRoot>()->FlyRBNode;
  const Vec3 hole = Scenes::FindFirst<HoleStorageItem>()->Object().Position();
  // The lower edge of the storage row in pixels, taken 0.6 below the centre of a hole.
  const float rowBottom = Camera::Main()->WorldToScreen(hole - Vec3(0, 0.6f, 0)).y;
  const auto hidesRow = [&] {
    return box.IsActive() && box.FindChild("flyRbBtn")->WorldRect().max.y > rowBottom;
  };
  // Follows the box for 200 seconds and expects that it never rises above that edge while it is
  // active.
  EXPECT_FALSE(game->WaitFor(hidesRow, 200));

  game->Until("flyRbBtn", 60);
  game->Wait(0.5);
  game->Press("flyRbBtn");
  // After a tap the box stays away for 29.5 seconds and is back within one more, so it returns
  // after about 30.
  EXPECT_FALSE(game->WaitFor([&] { return box.IsActive(); }, 29.5));
  EXPECT_TRUE(IsWindowOpen("UIRBGainRedBag"));
  EXPECT_TRUE(game->WaitFor([&] { return box.IsActive(); }, 1));
  EXPECT_EQ(Properties("FlyBoxClick").size(), 1u);
}

// 486 by 864 is 9:16, and 480 by 1120 is 9:21.
INSTANTIATE_TEST_SUITE_P(NineBy, Shaped, testing::Values(glm::ivec2(486, 864), glm::ivec2(480, 1120)));

TEST_F(TopBar, WithTheEarningSwitchOffThereIsNothingToEarn) {
  // Comes before the level starts, so that the first answer already carries the switch.
  server.Amend("/st", Data("earningSwitch", 0));
  ExpectNothingToEarn();
}

TEST_F(TopBar, OnAnEmulatorThereIsNothingToEarn) {
  // The plugin's settings are read from the setup, so this too has to precede the start.
  Plugin()["device"]["emulator"] = true;
  ExpectNothingToEarn();
}

TEST_F(TopBar, ARewardThatIsNoNumberAddsNothingAndThePopupStillCloses) {
  setup.settings["Debug"] = true;
  const LogCapture log;
  StartAtLevel(2);
  Press("boxBtn");
  game->Until("btnAd");
  // Changed after the first reward has come, so that just the second one is spoiled and the 2000
  // must stand unaltered.
  server.Amend("/reward/imp", Data("rewardAmount", "a lot"));
  Press("btnAd");
  game->Until("btnGain");
  game->Wait(2);
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"+2000", "≈BRL 0.2"}));
  EXPECT_TRUE(log.Has("the reward is not a number"));
  Press("btnGain");
  EXPECT_FALSE(IsWindowOpen("UIRBGainRedBag"));
}

TEST_F(TopBar, RewardsAsLargeAsTheServerCanSendStillAddUp) {
  // The coins are the largest signed 32-bit number. The amount of 1e308 fits a double but not a
  // float, while 3e38 still fits a float.
  server.Amend("/reward/imp", Json::Parse(R"({"data": {"rewardCoin": "2147483647", "udCoin": "2147483647",
      "rewardAmount": "1e308", "udAmount": "3e38", "doubleSwitch": "t"}})"));
  StartAtLevel(1);
  Autoplay(*game);
  Press("claimBtn");
  Press("btnMore");
  Press("UIWin/closeBtn", 0.1);
  // Both rewards together are 2 * 2,147,483,647 = 4,294,967,294, which a signed 32-bit sum could
  // not hold.
  EXPECT_TRUE(Shows("4,294,967,294"));
  game->Wait(burstTime);
  // The balance shows the server's own total rather than a sum made in the game.
  EXPECT_EQ(Balance().txtFRB->text, "2147483647");

  for (const char* button : {"boxBtn", "btnAd", "closeBtn"}) Press(button);
  EXPECT_TRUE(AreCoinsFlying());
}

TEST_F(TopBar, EveryCoinOfABurstLandsAndBurstsLeaveNothingBehind) {
  StartAtLevel(2);
  GlobalEvent::AddListener("OnFreshRealMoneyNum", CountCoin);
  const auto burst = [&](double wait) {
    OSRpCtr::I->FlyCoinsFrom(*OSRpCtr::I->trsEffectRoot, OSRpCtr::I->spRB);
    game->Wait(wait);
  };
  SoundCapture sounds;
  // The coins are still in the air after 1.8 seconds, so none may have been counted yet.
  burst(1.8);
  EXPECT_EQ(coinsLanded, 0);
  game->Wait(burstTime);
  EXPECT_THAT(coinsLanded, testing::AllOf(testing::Ge(5), testing::Le(7)));
  // One sound for the whole burst, not one for each coin.
  EXPECT_THAT(sounds.Take(), ElementsAre(HasSubstr("CoinFly")));

  std::vector<int> objects;
  // The first four bursts create whatever is kept for reuse. The 45 after them, which overlap at
  // 0.3 seconds apart, must not leave more live objects behind.
  for (const int bursts : {4, 45}) {
    for (int i = 0; i < bursts; ++i) burst(0.3);
    game->Wait(burstTime);
    objects.push_back(SceneObject::LiveCount());
  }
  EXPECT_LE(objects[1], objects[0]);
  // One burst, then 4 and 45 make 50, with at least five coins in each.
  EXPECT_GE(coinsLanded, 50 * 5);
}

TEST_F(TopBar, ABurstCutShortLeavesNoContainerAndNoneFliesBeforeTheTopBarHasStarted) {
  setup.settings["Debug"] = true;
  const LogCapture log;
  StartAtLevel(2);
  SceneObject& effects = *OSRpCtr::I->trsEffectRoot;
  OSRpCtr::I->FlyCoinsFrom(effects, OSRpCtr::I->spRB);
  game->Wait(0.1);
  // Switches the effects off in the middle of the flight, so that the coins cannot end in the
  // usual way.
  effects.SetActive(false);
  game->Wait(burstTime);
  effects.SetActive(true);
  game->Wait(burstTime);
  // Searches inactive objects too, since a leftover container could be hidden.
  EXPECT_FALSE(effects.GetBelow<UIRBFlyItem>(Search::All));

  SceneObject& early = SceneObject::Create("early");
  // The component was added in this very frame and has not started, so the call must be turned
  // down with a message.
  early.Add<OSRpCtr>().FlyItem({}, {}, early, nullptr, UIRBFlyItem::SpawnType::Explode,
                               OSRpCtr::E_FlyItemTag::RB);
  EXPECT_TRUE(log.Has("before the top bar has started"));
}

TEST_F(TopBar, AfterTheTutorialTheHintComesAndGoesWithWhatIsMissing) {
  StartAtLevel(2);
  Record().SetIsTutorial_WithDraw(true);
  // The smallest withdrawal is BRL 0.5, so 0.44 leaves 0.06 missing.
  Record().SetUdAmount(0.44f);
  game->Wait(9);
  // Hidden after 9 seconds, shown after 11 and gone again after 21.
  EXPECT_FALSE(Shows("Still needed"));
  game->Wait(2);
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"Still needed: BRL 0.06", "To withdraw BRL 0.5"}));
  game->Wait(10);
  EXPECT_FALSE(Shows("Still needed"));
}

TEST_F(TopBar, TheDollarBalanceTakesItsCoinsAndItsDialogOnlyCloses) {
  StartAtLevel(2);
  RemoteDataManager::I()->Init();
  FRBAccountManager::I()->curNumber = 2500;
  // Opens the popup directly with 2500 for the dollar balance, since this test goes through no
  // flow that would.
  UIManager::Instance->OpenWindow<UIRBGainRedBag>()->Open(true, 2500);
  Press("btnGain", burstTime);
  Press("FRBInfoRoot/btnWithdraw");
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"$2500", "2500/10000"}));
  // This button now belongs to the withdrawal dialog. At 2500 of 10000 it does no more than close
  // the window.
  Press("btnGain");
  EXPECT_FALSE(IsWindowOpen("UIFRBWithdraw"));
}

struct MoreGames : TopBar {
  static std::vector<std::string> Icons() {
    std::vector<std::string> icons;
    for (const auto& bar : Scenes::FindAll<CellReferralBar>()) {
      // A product whose picture did not load shows the sprite "unknown_app", which is reported as
      // "none".
      icons.push_back(bar->icon->sprite->Name() == "unknown_app" ? "none" : "own");
    }
    return icons;
  }
};

TEST_F(MoreGames, ListsTheProductsWithTheIconsThatLoadAndOpensTheirLinks) {
  // Fails the picture of the second product, which is the one expected to be "none" below.
  server.Fail("/pictures/icon_pond.png");
  StartAtLevel(2);
  Press("moreBtn");
  EXPECT_THAT(Icons(), ElementsAre("own", "none", "own", "own"));
  for (const auto& bar : Scenes::FindAll<CellReferralBar>())
    EXPECT_THAT(bar->Object().name, Not(HasSubstr("(")));
  game->PressText("Gem Gardener");
  EXPECT_THAT(game->OpenedLinks(), ElementsAre("https://example.com/games/gems"));

  server.Restore("/pictures/icon_pond.png");
  Press("Close");
  Press("moreBtn");
  // A failed picture is not remembered as missing: opening the list again asks for it once more.
  EXPECT_THAT(Icons(), ElementsAre("own", "own", "own", "own"));
}

TEST_F(MoreGames, SaysSoWhenThereIsNoListAndAsksAgainTheNextTime) {
  server.Fail("/common/productReferral/get");
  StartAtLevel(2);
  Press("moreBtn");
  EXPECT_TRUE(Shows("nothing to show"));
  EXPECT_THAT(Icons(), testing::IsEmpty());

  server.Restore("/common/productReferral/get");
  Press("Close");
  // Waits longer than usual, because the list has to arrive before its pictures can be asked for.
  Press("moreBtn", 1);
  EXPECT_FALSE(Shows("nothing to show"));
  EXPECT_THAT(Icons(), ElementsAre("own", "own", "own", "own"));
}

TEST_F(TopBar, TheWindowsThatNoFlowOpensWork) {
  StartAtLevel(2);
  int closings = 0;
  // Opened by hand with an empty first callback; the second counts how often the window is closed.
  UIManager::Instance->OpenWindow<Qe::UIGameWin>()->Open({{}, [&] { ++closings; }});
  EXPECT_FALSE(FindControl("btnClose"));
  Press("btnClose");
  EXPECT_EQ(closings, 1);
  // Closing this window counts one level passed without an ad, and the video watched below sets
  // the count back to zero.
  EXPECT_EQ(AdConfig::I()->PassLvNotShowADNum(), 1);

  UIManager::Instance->OpenWindow<UIPopBoxAd>()->Open();
  game->Wait(0.5);
  EXPECT_FALSE(FindControl("btnNo"));
  Press("btnAd");
  game->Until("UIRBGainRedBag");
  EXPECT_EQ(AdConfig::I()->PassLvNotShowADNum(), 0);
}

TEST_F(TopBar, ACoinBallIsDueAfterTenSecondsAndThreeDrops) {
  StartAtLevel(2);
  CoinBallCtrl& balls = *CoinBallCtrl::I();
  // The flag is brought up to date by the check, so each poll runs the check first and then reads
  // the flag.
  const auto isDue = [&] { return balls.Check(), balls.isGenerateCoinBall(); };
  for (int drop = 0; drop < 3; ++drop) balls.DropBall();
  // Three drops alone do not suffice before the time is up: nothing is due at 9.5 seconds, but it
  // is by 10.5.
  EXPECT_FALSE(game->WaitFor(isDue, 9.5));
  EXPECT_TRUE(game->WaitFor(isDue, 1));
  balls.SetIsGenerateCoinBall(false);
  // With the flag cleared and no new drops, the passing of time alone makes no ball due.
  EXPECT_FALSE(game->WaitFor(isDue, 15));
}

using DebugRoot = TopBar;

TEST_F(DebugRoot, TheGovernorChoosesByTheMeasuredRateAlsoWithoutDebug) {
  StartAtLevel(2);
  EXPECT_FALSE(FindControl("btnTest"));
  EXPECT_EQ(Clock::FrameRateTarget(), 60);
  // The two rates lie just on either side of the point where the choice changes: 44 frames a
  // second lead to a target of 30, and 46 to 60.
  for (const auto& [rate, target] : {std::pair(44.0, 30), std::pair(46.0, 60)}) {
    game->runFrame = [seconds = 1 / rate] { Engine::Step(seconds); };
    // The target goes above 60 while the governor measures, and falls back once it has chosen.
    // Waiting for both makes sure that the value read is a new choice.
    ASSERT_TRUE(game->WaitFor([] { return Clock::FrameRateTarget() > 60; }));
    ASSERT_TRUE(game->WaitFor([] { return Clock::FrameRateTarget() <= 60; }, 1));
    EXPECT_EQ(Clock::FrameRateTarget(), target);
  }
}

// The loop of the game's window, on a clock of the test's: a sleep jumps to its moment, and each frame's
// work takes `work`. The free second after each period lets a rate that was held down show again.
TEST_F(DebugRoot, ItsChoicePacesTheFrameLoop) {
  using namespace std::chrono;
  StartAtLevel(2);
  FramePacer::Moment moment;
  milliseconds work{};
  // With both functions on the test's clock no real time is spent: a sleep moves the clock to its
  // due moment, and never backwards.
  FramePacer pacer({.now = [&] { return moment; },
                    .sleepUntil = [&](FramePacer::Moment due) { moment = std::max(moment, due); }});
  double lastFrame = 0;
  game->runFrame = [&] {
    lastFrame = pacer.Wait();
    Engine::Step(lastFrame);
    // The work is added after the step, so the pacer sees it as time already used when it next
    // waits.
    moment += work;
  };
  // Work of 25 ms allows 40 frames a second at best, which is too slow for 60, so 30 is chosen.
  // The third round shows that the target rises again when the work gets lighter.
  for (const auto& [busy, rate] : {std::pair(5ms, 60), std::pair(25ms, 30), std::pair(5ms, 60)}) {
    work = busy;
    ASSERT_TRUE(game->WaitFor([] { return Clock::FrameRateTarget() > 60; }, 20));
    ASSERT_TRUE(game->WaitFor([] { return Clock::FrameRateTarget() <= 60; }, 20));
    game->Wait(1);
    EXPECT_EQ(Clock::FrameRateTarget(), rate);
    // At 30 a frame lasts 33.3 ms, so 25 ms of work fit in and the pacer fills up the rest
    // exactly.
    EXPECT_NEAR(lastFrame, 1.0 / rate, 1e-6) << busy.count() << " ms of work";
  }
}

TEST_F(DebugRoot, ItsButtonDragsWithoutClickingAndOpensAPanelThatWorks) {
  setup.settings["Debug"] = true;
  StartAtLevel(2);
  // Dropped 50 pixels beyond the left edge, so the button must stop at x = 0. The 500 counts from
  // the top, hence the subtraction from the height below.
  game->Drag(FindControl("btnTest")->point, {-50, 500});
  const Rect area = Scenes::FindFirst<UITestRoot>()->btnTest->WorldRect();
  EXPECT_NEAR(area.min.x, 0, 0.01);
  EXPECT_NEAR(area.Center().y, Screen::Height() - 500, 0.01);
  // The panel is still closed, so the release at the end of a drag did not count as a click.
  EXPECT_FALSE(FindControl("fpsTog"));

  Press("btnTest");
  Press("fpsTog");
  EXPECT_THAT(ShownTexts(), Contains("fps: 60.0"));
  // Switched off again, the read-out goes, but the governor still measures.
  Press("fpsTog");
  EXPECT_THAT(ShownTexts(), Not(Contains(HasSubstr("fps: "))));
  ASSERT_TRUE(game->WaitFor([] { return Clock::FrameRateTarget() > 60; }, 12));
  ASSERT_TRUE(game->WaitFor([] { return Clock::FrameRateTarget() <= 60; }, 1.1));
  EXPECT_EQ(Clock::FrameRateTarget(), 60);
  Press("TestADButton");
  Press("ShowBanner");
  Press("TestADUI/Close");
  EXPECT_TRUE(IsWindowOpen("UIRestartAPP"));
  // The restart window now lies over the panel, whose controls can no longer be reached.
  EXPECT_THAT(playtest::ReachableControlNames(), Not(Contains("fpsTog")));

  Press("btnTest");
  Press("QuitApk");
  EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
