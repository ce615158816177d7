/*
 * Drives the whole game by button presses and screw taps on known boards, then checks which
 * windows are open, which controls can be reached, which texts show and whether the board is
 * locked. The fixtures build on each other: GameWindows adds presses that wait and a board that is
 * lost in five taps, and Guide adds the walk through the first level's guide. Timing matters
 * throughout, since a step often has to fall before or after a delayed window, lock or reload.
 * Restart tests play their first run in a separate process on the same data.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/data/preferences.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "flows/rigged_board.h"
#include "foundation/audio/audio_manager.h"
#include "game/play/game_manager.h"
#include "game/play/game_play_manager.h"
#include "game/play/input_handler.h"
#include "game/puzzle/box_controller.h"
#include "game/puzzle/box_item.h"
#include "game/record/data_manager.h"
#include "game/windows/ui_game.h"
#include "game/windows/ui_guide.h"
#include "playtest/screen_view.h"
#include "support/sound_capture.h"

namespace {

using playtest::BoardView;
using playtest::FindControl;
using playtest::IsWindowOpen;
using playtest::ShownTexts;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

struct GameWindows : RiggedBoard {
  /// Also leaves time for a window to pop in or out.
  void Press(const std::string& name, double seconds = 0.5) {
    game->Until(name);
    game->Press(name);
    // With zero seconds the test goes on at once, which is how it acts while a short lock still
    // holds.
    game->Wait(seconds);
  }

  // Needs the Debug setting, without which GoLevelBtn is not on screen. It does not wait for the
  // new level, so callers do that themselves.
  void JumpTo(const std::string& level) {
    game->Type(0, level);
    game->Press("GoLevelBtn");
  }

  // Three boxes of three screws make nine. Only the red box is open at first, so blue and green
  // screws must go to the row of holes.
  void StartLosable() { StartWithBoxes({RED, BLUE, GREEN}); }

  // Five screws that the red box cannot take fill the five holes, and the level is lost. This
  // returns once the loss is counted, before UILose opens. A test that loses twice must zero the
  // count in between, or the second wait ends at once.
  void Lose() {
    Tap({BLUE, BLUE, BLUE, GREEN, GREEN});
    ASSERT_TRUE(game->WaitFor([&] { return losses > 0; }));
  }

  static std::vector<int> Props() { return DataManager::I()->PropNumList(); }
  // Matches when some shown text contains the words, while a plain Contains with a string asks for
  // the entire text.
  static auto Shows(const std::string& text) { return Contains(HasSubstr(text)); }
};

struct Guide : GameWindows {
  static UIGuide& Parts() { return *UIGame::Instance->uiGuide; }
  static bool IsShown(const CanvasGroup& part) {
    return part.Object().IsActiveInHierarchy() && part.alpha > 0;
  }

  /// In pixels, from the guide's light to the first screw.
  static float AimError() {
    // The two positions count y in opposite directions, so one is flipped before they are
    // compared.
    return glm::distance(playtest::FlipY(Parts().light->Object().Position()), Board().screws[0].point);
  }

  // Expects level 1 to have just started with its guide. It takes one of the six screws and ends
  // with the board free and only the goal on show, so the level can be played on from there.
  void WalkThrough() {
    game->Wait(2);
    EXPECT_THAT(ShownTexts(), Shows("Tap a screw"));
    EXPECT_TRUE(IsShown(*Parts().finger) && IsShown(*Parts().light));
    EXPECT_LT(AimError(), 2);
    EXPECT_FALSE(FindControl("settingBtn") || FindControl("hintBtn") || FindControl("resetBtn"));

    game->Tap(Board().screws[0].point);
    game->Wait(3);
    EXPECT_THAT(Board().screws, SizeIs(5));
    // The board takes no taps while the guide talks about the tools; the press on ClickMask below
    // frees it.
    EXPECT_TRUE(BoardView::IsLocked());
    EXPECT_THAT(ShownTexts(), AllOf(Shows("These tools"), Shows("Tap to continue")));

    Press("ClickMask", 1.2);
    ExpectTheGoalAlone();
  }

  static void ExpectTheGoalAlone() {
    EXPECT_FALSE(BoardView::IsLocked());
    EXPECT_THAT(ShownTexts(), Shows("Collect all"));
    for (const auto& part : {Parts().finger, Parts().light, Parts().mask, Parts().ContinueText}) {
      EXPECT_FALSE(IsShown(*part)) << part->Object().name;
    }
  }
};

TEST_F(Guide, LeadsToTheFirstWinAndNeverComesBack) {
  InAnEarlierRun([&] {
    Start().UntilPlayable();
    WalkThrough();
    ASSERT_EQ(Autoplay(*game), playtest::Outcome::Won);
    Press("UIWin/closeBtn");
    EXPECT_FALSE(IsWindowOpen("UIGuide"));
    EXPECT_TRUE(FindControl("hintBtn"));
  });
  Start().UntilPlayable();
  game->Tap(Board().screws[0].point);
  EXPECT_THAT(ShownTexts(), Contains("LEVEL 2"));
  EXPECT_FALSE(IsWindowOpen("UIGuide") || BoardView::IsLocked());
}

// The game may be closed in the pause before the win window, and the next start is a second game.
TEST_F(Guide, EndsWithTheFirstWinEvenIfTheGameClosesBeforeItsWindow) {
  InAnEarlierRun([&] {
    StartWith(BoardFor({RED}), 1);
    Tap({RED});
    Press("ClickMask", 1.2);
    Tap({RED, RED});
    ASSERT_TRUE(game->WaitFor([&] { return wins > 0; }));
    // Long enough for the win to be counted, too short for its window: the run ends between the
    // two.
    game->Wait(0.5);
  });
  Start().UntilPlayable();
  EXPECT_THAT(ShownTexts(), Contains("LEVEL 2"));
  EXPECT_FALSE(IsWindowOpen("UIGuide"));
  EXPECT_TRUE(FindControl("settingBtn") && FindControl("hintBtn"));
}

TEST_F(Guide, AHastyPlayerIsLeftWithTheGoalAlone) {
  Start().UntilPlayable();
  game->Tap(Board().screws[0].point);
  // The screw was tapped without waiting for the finger and the light. Four seconds give any late
  // step of the guide time to appear, which the check below would then catch.
  Press("ClickMask", 4);
  ExpectTheGoalAlone();
}

TEST_F(Guide, IsWholeWhenItStartsASecondTime) {
  setup.settings["Debug"] = true;
  Start().UntilPlayable();
  WalkThrough();
  JumpTo("1");
  game->UntilPlayable();
  WalkThrough();
}

TEST_F(Guide, StaysOnItsScrewAndTheNextBoxStaysOutOfSightInAReshapedWindow) {
  setup.size = {463, 1080};
  Start().UntilPlayable();
  game->Wait(2);
  // The window goes from a width of 0.43 of its height to 0.56, so a position worked out only once
  // at the start would now be off.
  Screen::SetSize({450, 800});
  game->Wait(0.1);
  EXPECT_LT(AimError(), 2);
  const Vec3 waiting = GameManager::Instance->BoxController()->_listBoxes[1]->Object().Position();
  // A point 2.2 units right of the second box's position must still be left of the screen's edge,
  // where x is 0.
  EXPECT_LT(Camera::Main()->WorldToScreen(waiting + Vec3(2.2f, 0, 0)).x, 0);
}

TEST_F(GameWindows, AWinOffersTheVideoFirstAndLaysOutTheNextLevelBehindItself) {
  StartWithBoxes({RED});
  Tap({RED, RED, RED});
  game->WaitFor([&] { return wins > 0; });
  EXPECT_FALSE(FindControl("settingBtn") || FindControl("resetBtn") || FindControl("hintBtn"));
  game->Until("UIWin", 1.1);
  // The window opens in stages: after 2.3 seconds nothing can be pressed, 1.5 seconds later the
  // claim button alone can, and the close button comes later still.
  game->Wait(2.3);
  EXPECT_THAT(playtest::ReachableControlNames(), IsEmpty());
  game->Wait(1.5);
  EXPECT_THAT(playtest::ReachableControlNames(), ElementsAre("claimBtn"));
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"+5000", "LEVEL 3"}));

  EXPECT_THAT(Board().screws, Not(IsEmpty()));
  Press("UIWin/closeBtn");
  EXPECT_FALSE(IsWindowOpen("UIWin") || BoardView::IsLocked());
}

TEST_F(GameWindows, APressOnTheClaimButtonPullsNoScrewFromTheLevelBehindIt) {
  StartWithBoxes({RED});
  Tap({RED, RED, RED});
  game->Until("claimBtn", 8);
  game->UntilPlayable();
  const auto behind = Board().screws;
  const Vec2 claim = FindControl("claimBtn")->point;
  // The next level lies open behind the window, with a screw under the button.
  const auto hidden = std::ranges::min(behind, {}, [&](const auto& screw) {
    // A screw that a tap at its own point would not hit gets a million added to its distance. One
    // 40 pixels away then scores 1000040 and loses to a hittable one at 90. If no screw can be
    // hit, the assertion below fails instead of the test passing for nothing.
    const bool isHit = static_cast<bool>(InputHandler::Instance->ScrewAt(playtest::FlipY(screw.point)));
    return glm::distance(screw.point, claim) + (isHit ? 0 : 1e6f);
  });
  ASSERT_LT(glm::distance(hidden.point, claim), 120);
  game->Tap(hidden.point);
  game->Step();
  EXPECT_THAT(ShownTexts(), Shows("Ad placeholder"));
  EXPECT_EQ(Board().screws.size(), behind.size());
}

TEST_F(GameWindows, EachLossDealsTheSameLevelAgain) {
  StartLosable();
  for (int round = 0; round < 2; ++round) {
    // Lose waits for a count above zero, so the first round's loss would end the second round's
    // wait too early.
    losses = 0;
    Lose();
    game->Until("UILose", 1.1);
    game->Wait(0.9);
    EXPECT_THAT(playtest::ReachableControlNames(), IsEmpty());
    Press("UILose/closeBtn");
    EXPECT_FALSE(IsWindowOpen("UILose") || BoardView::IsLocked());
    EXPECT_THAT(ShownTexts(), Contains("LEVEL 2"));
    EXPECT_THAT(Board().screws, SizeIs(9));
  }
}

TEST_F(GameWindows, SettingsThatAreOpenAtALossCloseWithIt) {
  StartLosable();
  // Lose is not used here, as the settings have to be opened in the pause between the last tap and
  // the lose window.
  Tap({BLUE, BLUE, BLUE, GREEN, GREEN});
  Press("settingBtn");
  Press("UILose/closeBtn");
  EXPECT_FALSE(IsWindowOpen("UISetting") || IsWindowOpen("UILose") || BoardView::IsLocked());
}

TEST_F(GameWindows, ClosingTheSettingsDoesNotUnlockALostBoard) {
  StartLosable();
  Tap({BLUE, BLUE, BLUE, GREEN, GREEN});
  Press("settingBtn");
  Press("UISetting/closeBtn", 0.3);
  EXPECT_TRUE(BoardView::IsLocked());
}

// A window open at a loss holds the board through the reload that the lose window makes behind itself, and
// only that window's close lets it go.
struct AWindowAtALoss : GameWindows, testing::WithParamInterface<std::string> {};

TEST_P(AWindowAtALoss, HoldsTheBoardThroughTheReload) {
  const std::string& window = GetParam();
  StartLosable();
  // A player starts with two of each prop. With none left, addHoleBtn opens UIBuyProp instead of
  // adding a hole.
  DataManager::I()->AddProp(Prop::addHole, -2);
  Tap({BLUE, BLUE, BLUE, GREEN, GREEN});
  Press(window == "UISetting" ? "settingBtn" : "addHoleBtn");
  game->Until("UILose", 1.1);
  game->Wait(1.6);
  // Five screws were taken off the board, so nine show that the reload behind the lose window has
  // happened.
  ASSERT_THAT(Board().screws, SizeIs(9));
  EXPECT_TRUE(IsWindowOpen(window) && BoardView::IsLocked());

  Press("UILose/closeBtn");
  // The settings close together with the lose window, but the buying window stays open and keeps
  // its hold until it is closed itself.
  if (window == "UIBuyProp") {
    EXPECT_TRUE(IsWindowOpen(window) && BoardView::IsLocked());
    Press(window + "/closeBtn");
  }
  EXPECT_FALSE(IsWindowOpen(window) || BoardView::IsLocked());
}

INSTANTIATE_TEST_SUITE_P(GameWindows, AWindowAtALoss, testing::Values("UISetting", "UIBuyProp"));

// What locks the board while a window is open over it keeps it locked when the window closes, and no longer.
enum class Lock { Reset, Shuffle, TwoBoxesLeaving };

struct LockUnderAWindow : GameWindows, testing::WithParamInterface<std::tuple<Lock, std::string>> {
  // Leaves the board locked for the given reason. The presses wait no time, because these locks
  // are short and must outlast the opening and closing of a window.
  void Begin(Lock lock) {
    if (lock == Lock::Reset) Press("resetBtn", 0);
    if (lock == Lock::Shuffle) Press("hintBtn", 0);
    if (lock != Lock::TwoBoxesLeaving) return;
    // A second open box lets the six taps fill red and blue together; the lock follows only after
    // a moment, hence the wait.
    Press("addBoxBtn", 0);
    Tap({RED, RED, RED, BLUE, BLUE, BLUE});
    game->WaitFor([] { return BoardView::IsLocked(); });
  }
};

TEST_P(LockUnderAWindow, OutlastsTheWindow) {
  const auto& [lock, window] = GetParam();
  StartWithBoxes({RED, BLUE, GREEN});
  DataManager::I()->AddProp(Prop::addHole, -2);
  Begin(lock);
  ASSERT_TRUE(BoardView::IsLocked());
  Press(window == "UISetting" ? "settingBtn" : "addHoleBtn", 0);
  Press(window + "/closeBtn", 0);
  EXPECT_TRUE(BoardView::IsLocked());
  EXPECT_TRUE(game->WaitFor([] { return !BoardView::IsLocked(); }, 2.5));
}

INSTANTIATE_TEST_SUITE_P(GameWindows, LockUnderAWindow,
                         testing::Values(std::tuple(Lock::Reset, "UISetting"),
                                         std::tuple(Lock::Shuffle, "UIBuyProp"),
                                         std::tuple(Lock::TwoBoxesLeaving, "UISetting"),
                                         std::tuple(Lock::TwoBoxesLeaving, "UIBuyProp")));

TEST_F(GameWindows, ABoardThatIsFreedUnderTheSettingsIsLockedUntilTheyClose) {
  StartLosable();
  Press("resetBtn", 0);
  // The reset's own lock runs out within these 2.5 seconds, so what still holds the board is the
  // settings window.
  Press("settingBtn", 2.5);
  EXPECT_TRUE(BoardView::IsLocked());
  Press("UISetting/closeBtn", 0);
  EXPECT_FALSE(BoardView::IsLocked());
}

TEST_F(GameWindows, NoResultOpensForALevelThatWasReplaced) {
  setup.settings["Debug"] = true;
  StartLosable();
  Lose();
  JumpTo("2");
  game->Wait(2);
  EXPECT_FALSE(IsWindowOpen("UILose") || BoardView::IsLocked());

  for (const TypeColor color : {RED, BLUE, GREEN}) {
    Tap({color, color, color});
    // For the first two colors the wait runs its full 2.6 seconds, which gives the packed box time
    // to make way for the next. After the third it ends at the win, before UIWin can open.
    game->WaitFor([&] { return wins > 0; }, 2.6);
  }
  ASSERT_EQ(wins, 1);
  JumpTo("2");
  game->Wait(2);
  EXPECT_FALSE(IsWindowOpen("UIWin") || BoardView::IsLocked());
}

TEST_F(GameWindows, PropsActAreCountedDownAndLockForTheLevel) {
  StartLosable();
  Press("addHoleBtn");
  Press("addHoleBtn");
  Press("addBoxBtn");
  EXPECT_THAT(Board().storage, SizeIs(7));
  EXPECT_THAT(Board().boxes, SizeIs(2));
  EXPECT_FALSE(FindControl("addHoleBtn") || FindControl("addBoxBtn"));

  int shuffles = 0;
  GamePlayManager::Instance->OnShuffle.Add({}, [&] { ++shuffles; });
  // The shuffle comes between 1.7 and 2 seconds after the press, and the board and the button are
  // locked until then.
  Press("hintBtn", 1.7);
  EXPECT_TRUE(BoardView::IsLocked() && !FindControl("hintBtn"));
  game->Wait(0.3);
  EXPECT_EQ(shuffles, 1);
  EXPECT_TRUE(!BoardView::IsLocked() && FindControl("hintBtn"));
  // From two of each, two holes, one shuffle and one box were used. A prop that has run out shows
  // its price, here 300, in place of its count.
  EXPECT_THAT(Props(), ElementsAre(0, 1, 1));
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"300", "1", "1"}));

  Press("resetBtn");
  EXPECT_FALSE(FindControl("addHoleBtn") || FindControl("hintBtn") || FindControl("addBoxBtn"));
  game->UntilPlayable();
  EXPECT_THAT(Board().storage, SizeIs(5));
  EXPECT_TRUE(FindControl("addBoxBtn"));

  Press("addHoleBtn");
  EXPECT_TRUE(IsWindowOpen("UIBuyProp") && BoardView::IsLocked());
  EXPECT_THAT(ShownTexts(), Shows("one more hole"));
  // This press buys nothing, as the unchanged counts below show.
  Press("coinBtn");
  Press("closeBtn");
  EXPECT_FALSE(IsWindowOpen("UIBuyProp") || BoardView::IsLocked());
  EXPECT_THAT(Props(), ElementsAre(0, 1, 1));
}

TEST_F(GameWindows, ARefusedPropIsNotSpent) {
  setup.settings["Debug"] = true;
  StartWithBoxes({RED});
  // The only box is already open, so there is none to add. The message is up after 1.1 seconds and
  // gone 0.3 seconds later.
  Press("addBoxBtn", 1.1);
  EXPECT_THAT(ShownTexts(), Contains("box not enough"));
  game->Wait(0.3);
  EXPECT_THAT(ShownTexts(), Not(Contains("box not enough")));

  JumpTo("0");
  EXPECT_THAT(ShownTexts(), AllOf(Shows("less than 1"), Contains("LEVEL 2")));
  // The refused jump leaves no level loaded although the label still says LEVEL 2, and props
  // pressed in that state must not be used up.
  for (const char* prop : {"addHoleBtn", "hintBtn", "addBoxBtn"}) game->Press(prop);
  EXPECT_FALSE(BoardView::HasLevel());
  EXPECT_THAT(Props(), Each(2));
}

TEST_F(GameWindows, AnAddedBoxRefusedBesideAPackedOneTellsNothing) {
  StartWithBoxes({RED, BLUE, GREEN});
  Tap({RED, RED, RED});
  // By now the full red box is packed but has not made way for the next one.
  game->Wait(0.7);
  Press("addBoxBtn", 0.3);
  EXPECT_THAT(ShownTexts(), Not(Contains("box not enough")));
  EXPECT_THAT(Board().boxes, SizeIs(1));
  EXPECT_THAT(Props(), Each(2));
}

TEST_F(GameWindows, PropsMissingFromAStoredRecordAreOnOfferAndTheRecordIsMadeWhole) {
  // The list holds one count where three are expected. The missing ones are taken as zero, so
  // those two props show their prices, 400 and 500.
  setup.preferences["GAMEDataSave"] = R"({"lv":1,"propNumList":[1]})";
  StartAtLevel(3);
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"LEVEL 3", "1", "400", "500"}));
  Press("hintBtn");
  EXPECT_TRUE(IsWindowOpen("UIBuyProp"));
  EXPECT_THAT(ShownTexts(), Shows("Shuffle"));
  Press("closeBtn");

  Press("addHoleBtn");
  EXPECT_THAT(Board().storage, SizeIs(6));
  // Using the last hole prop writes the record back with all three counts.
  EXPECT_EQ(FromJson<DataSave>(Preferences::GetString("GAMEDataSave")).propNumList, (std::vector{0, 0, 0}));
}

TEST_F(GameWindows, AHintThatAResetOvertakesNeitherShufflesNorUnlocks) {
  StartLosable();
  EXPECT_FALSE(FindControl("GoLevelBtn"));
  GamePlayManager::Instance->OnShuffle.Add({}, [] { ADD_FAILURE() << "shuffled"; });
  Press("hintBtn");
  // This makes 2.2 seconds since the hint, longer than a shuffle's lock lasts, so the lock seen
  // next belongs to the reset.
  Press("resetBtn", 1.7);
  EXPECT_TRUE(BoardView::IsLocked() && !FindControl("hintBtn"));
  game->UntilPlayable();
  EXPECT_TRUE(FindControl("hintBtn"));
}

TEST_F(GameWindows, AGainedPropLandsOnItsButtonAndTheEffectsClearUp) {
  StartLosable();
  UIGame& hud = *UIGame::Instance;
  const Vec3 button = hud.propRoot->Child(Prop::addBox).Position();
  hud.DoPropFlyAni(Prop::addBox);
  hud.RefreshCoin(true, button);
  hud.ShowSpark(GameManager::Instance->BoxController()->Object());
  // The flying prop is hidden on arrival but keeps its last position, which can then be compared
  // with the button's.
  ASSERT_TRUE(game->WaitFor([&] { return !hud.flyPropRoot->Object().IsActive(); }, 1.3));
  EXPECT_LT(glm::distance(hud.flyPropRoot->Object().Position(), button), 3);
  game->Wait(2);
  // The button must be back at exactly its old place, the spark returned to its pool and no coin
  // image left over.
  EXPECT_EQ(hud.propRoot->Child(Prop::addBox).Position(), button);
  EXPECT_TRUE(hud.sparkPool->HasFree());
  EXPECT_FALSE(hud.coinFly->Object().GetBelow<Image>());
}

TEST_F(GameWindows, EachLanguageShowsAtOnceAndTheLegalPagesOpen) {
  setup.settings["privacyUrl"] = "https://example.com/p";
  setup.settings["termsUrl"] = "https://example.com/t";
  StartLosable();
  Press("settingBtn");
  // Each row has the entry in the dropdown, the code that is stored and the title of the settings
  // in that language.
  const std::vector<std::array<std::string, 3>> languages = {
      {"简体中文", "ZH", "设置"},           {"Indonesia", "ID", "Pengaturan"},
      {"Português", "PT", "Configurações"}, {"Malaysia", "MA", "Tetapan"},
      {"Русский язык", "RU", "Настройки"},  {"English", "EN", "Settings"}};
  for (const auto& [entry, code, title] : languages) {
    Press("dropdown");
    game->PressText(entry);
    EXPECT_THAT(ShownTexts(), IsSupersetOf({entry, title}));
    EXPECT_EQ(Preferences::GetString("game_language"), code);
  }
  Press("privacyBtn");
  Press("serviceBtn");
  EXPECT_THAT(game->OpenedLinks(), ElementsAre("https://example.com/p", "https://example.com/t"));
}

TEST_F(GameWindows, PropsSwitchesAndLanguageOutliveARestart) {
  InAnEarlierRun([&] {
    StartAtLevel(3);
    Press("addHoleBtn");
    Press("settingBtn");
    // Turns sound, music and shaking off and picks Português, which the restarted game must show.
    for (const char* name : {"scSound", "scMusic", "scShake", "dropdown", "option3"}) Press(name);
  });
  Start().UntilPlayable();
  EXPECT_THAT(Props(), ElementsAre(1, 2, 2));
  SoundCapture sounds;
  Press("settingBtn");
  EXPECT_THAT(ShownTexts(), IsSupersetOf({"LEVEL 3", "Português", "Configurações"}));
  // Opening the settings makes no click, so the sound switch was kept. The music switch below
  // brings back only the music, and the sound switch is heard clicking as it turns sound on.
  EXPECT_THAT(sounds.Take(), IsEmpty());

  EXPECT_FALSE(AudioManager::Instance()->canPlayerShake);
  Press("scShake");
  EXPECT_TRUE(AudioManager::Instance()->canPlayerShake);
  Press("scMusic");
  EXPECT_THAT(sounds.Take(), ElementsAre(HasSubstr("bgm")));
  Press("scSound");
  EXPECT_THAT(sounds.Take(), Shows("click"));
}

}  // namespace
