/*
 * Checks the rules of the puzzle on boards whose colours and bars the tests choose: where a tapped
 * screw goes, when boxes change, and when a game is won or lost. Taps change the running game, and
 * the tests then read a fresh snapshot of the board and the win and loss counts kept by the base
 * fixture. Much depends on time, because a full box takes a while to give way to the next and a
 * full row is judged with a delay. The waits therefore place each check before or after such a
 * moment, and shortening one can change what is tested.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/data/preferences.h"
#include "engine/physics/hinge_joint.h"
#include "flows/rigged_board.h"
#include "game/play/game_manager.h"
#include "game/play/game_play_manager.h"
#include "game/play/level_manager.h"
#include "game/puzzle/bar_item.h"
#include "game/puzzle/box_controller.h"
#include "game/puzzle/box_item.h"
#include "game/puzzle/hole_storage_controller.h"
#include "game/puzzle/hole_storage_item.h"
#include "game/puzzle/level_controller.h"
#include "game/puzzle/mask_object.h"
#include "game/puzzle/screw_item.h"
#include "game/record/data_manager.h"
#include "support/log_capture.h"
#include "support/near.h"
#include "support/sound_capture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum TypeColor;

/// From a box's last tap until the next box is in place.
constexpr double handOverTime = 2.5;

struct PuzzleRules : RiggedBoard {
  static GameManager& Manager() { return *GameManager::Instance; }
  static LevelManager& Levels() { return *Manager().LevelManager(); }
  static std::vector<Ref<BarItem>> Bars() { return Scenes::FindAll<BarItem>(); }

  static std::vector<int> Filled() {
    std::vector<int> filled;
    for (const auto& box : Board().boxes) filled.push_back(box.filled);
    return filled;
  }
};

TEST_F(PuzzleRules, ScrewsWaitInStorageUntilTheirBoxComesAndTheLastBoxWins) {
  StartWithBoxes({RED, BLUE, RED});
  // Three boxes make three bars of three screws, and two of the boxes are red.
  EXPECT_EQ(std::ranges::count(Board().screws, RED, &playtest::BoardView::Screw::color), 6);
  // The open box is red, so the three reds fill it and both blues go to the row.
  Tap({BLUE, RED, BLUE, RED, RED});
  EXPECT_THAT(Stored(), ElementsAre(BLUE, BLUE));

  // The blue box has arrived and drawn both blues out of the row, which leaves it one short.
  game->Wait(handOverTime + 0.5);
  EXPECT_THAT(Stored(), IsEmpty());
  EXPECT_THAT(Filled(), ElementsAre(2));
  EXPECT_THAT(Manager().BoxController()->CurrentBox()->Object().Position(), Near(Vec3(0, 7.6f, -8)));

  // The blue completes its box, and the reds, tapped before the last box can arrive, wait in the
  // row. That box wins the game by taking them, with no further tap.
  Tap({BLUE, RED, RED, RED});
  game->WaitFor([&] { return wins > 0; });
  // Stored in the frame of the win, for a game killed before the next.
  EXPECT_EQ(Json::Parse(Preferences::GetString("GAMEDataSave"))["lv"].AsInt(), riggedLevel + 1);
  // Time enough for a second win to show, if one were raised.
  game->Wait(0.9);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Board().boxesLeft, 0);
  EXPECT_EQ(DataManager::I()->Lv(), riggedLevel + 1);
  EXPECT_FALSE(DataManager::I()->IsDirty());
}

TEST_F(PuzzleRules, ATapOnACoveredScrewOrOnAWindowDoesNothing) {
  LevelData level = BoardFor({RED, RED});
  // A vertical bar in a higher layer that starts at (-2, 5), right over the first hole of bar 0.
  // Its own first screw sits lower, at 0.3 of its length, so screw 0 is covered but has no screw
  // on top of it.
  level.bars[1] = {.layer = 1, .from = {-2, 5}, .to = {-2, 0}, .holes = {0.3f, 0.6f, 1}};
  StartWith(level);
  const auto screws = Board().screws;
  SoundCapture sounds;
  EXPECT_FALSE(screws[0].free);
  game->Tap(screws[0].point);

  // A bare canvas with an image plays the part of an open window over the board.
  auto& sheet = SceneObject::Create("sheet");
  sheet.Add<Canvas>();
  sheet.Add<Image>();
  game->Tap(screws[1].point);
  EXPECT_THAT(Board().screws, SizeIs(6));
  EXPECT_THAT(sounds.Take(), IsEmpty());

  // Destroyed at once, so that it cannot catch the very next tap.
  sheet.DestroyNow();
  game->Tap(screws[1].point);
  EXPECT_THAT(Board().screws, SizeIs(5));
  EXPECT_THAT(sounds.Take(), ElementsAre(testing::HasSubstr("clickScrew")));
}

TEST_F(PuzzleRules, ABarStandsOnTwoScrewsHangsFromOneAndFallsOutOfSightFromNone) {
  StartWithBoxes({RED});
  const SceneObject& bar = Bars()[0]->Object();
  const Vec3 start = bar.Position();
  // One snapshot serves all three taps: the bar rests while two screws hold it, and the last screw
  // is the pivot, which stays where it was.
  const auto screws = Board().screws;
  game->Tap(screws[1].point);
  game->Wait(3);
  EXPECT_THAT(bar.Position(), Near(start));

  game->Tap(screws[2].point);
  game->Wait(6);
  // The bar is four long and its centre starts two to the right of the left screw. Hanging
  // straight down, the centre is two below that screw, hence the shift by (-2, -2). The six
  // seconds let the swing die down.
  EXPECT_THAT(bar.Position(), Near(start + Vec3(-2, -2, 0), 0.05f));

  game->Tap(screws[0].point);
  game->Wait(2.3);
  EXPECT_FALSE(bar.IsActive());
}

TEST_F(PuzzleRules, AScrewRefusedByAFullBoxStaysOnItsBarAndCostsNothing) {
  StartWithBoxes({RED, BLUE, RED});
  // Six reds are tapped but the box holds three, so 9 - 3 = 6 screws remain. The refused ones must
  // not spill into the row either.
  Tap({RED, RED, RED, RED, RED, RED});
  EXPECT_THAT(Board().screws, SizeIs(6));
  EXPECT_THAT(Stored(), IsEmpty());

  // The red box is full but not yet packed, so a second box may still open beside it.
  ASSERT_TRUE(Manager().UseAddBoxProp());
  Tap({BLUE, BLUE, BLUE});
  EXPECT_THAT(Filled(), ElementsAre(3, 3));
}

TEST_F(PuzzleRules, TwoOpenBoxesOfOneColourBothFillAndLeaveOnce) {
  StartWithBoxes({RED, RED, BLUE, GREEN});
  ASSERT_TRUE(Manager().UseAddBoxProp());
  // Two open boxes are the limit, so a second use is refused.
  EXPECT_FALSE(Manager().UseAddBoxProp());
  Tap({RED, RED, RED, RED});
  // Four reds fill the box listed second and put one in the first, rather than being shared out
  // evenly.
  EXPECT_THAT(Filled(), ElementsAre(1, 3));

  // The blue screw lands while the two already wait to leave.
  Tap({RED, RED, BLUE});
  game->Wait(handOverTime + 0.5);
  // Both red boxes have left, and the blue box has taken the waiting screw from the row.
  EXPECT_EQ(Board().boxesLeft, 2);
  EXPECT_THAT(Filled(), ElementsAre(1));
  // A box without a neighbour stands in the middle.
  EXPECT_NEAR(Manager().BoxController()->CurrentBox()->Object().Position().x, 0, 1e-3);
  EXPECT_FALSE(playtest::BoardView::IsLocked());

  ASSERT_TRUE(Manager().UseAddBoxProp());
  Tap({BLUE, BLUE, GREEN, GREEN, GREEN});
  game->Wait(2);
  // Two boxes are completed at the end, yet the win is counted once.
  EXPECT_EQ(wins, 1);
}

TEST_F(PuzzleRules, NoSecondBoxOpensBesideOneThatIsPackedLeavingOrTheLast) {
  StartWithBoxes({RED, BLUE, GREEN});
  const auto first = Manager().BoxController()->CurrentBox();
  Tap({RED, RED, RED});
  game->WaitFor([&] { return first->isAlPack; });
  // The reference turns false when the box is destroyed, so the prop is tried in each frame from
  // packing until the box is gone.
  for (; first; game->Step()) ASSERT_FALSE(Manager().UseAddBoxProp());

  Tap({BLUE, BLUE, BLUE});
  game->Wait(handOverTime);
  // Green is now the open box and no other is left to open beside it.
  EXPECT_FALSE(Manager().UseAddBoxProp());
}

TEST_F(PuzzleRules, AFullRowLosesAMomentLaterAndLeavesFurtherScrewsOnTheirBars) {
  StartWithBoxes({RED, BLUE, GREEN});
  Tap({BLUE, BLUE, BLUE, GREEN, GREEN, GREEN});
  // The row has five holes, so the sixth tap is refused and 9 - 5 = 4 screws stay on the bars.
  EXPECT_THAT(Board().screws, SizeIs(4));
  EXPECT_EQ(losses, 0);
  game->Wait(0.3);
  EXPECT_GT(losses, 0);
  EXPECT_TRUE(playtest::BoardView::IsLocked());
}

// Fills the row while the first box is giving way to the next. The verdict must wait for the next
// box: 1.6 seconds after the box is full there is no loss yet, and after 2.6 seconds it has been
// decided.
struct RowFilledDuringAHandOver : PuzzleRules {
  void Play(const std::vector<TypeColor>& stored) {
    StartWithBoxes({RED, BLUE, GREEN, PURPLE});
    Tap({RED, RED, RED});
    game->Wait(0.6);
    Tap(stored);
    game->Wait(1);
    EXPECT_EQ(losses, 0);
    game->Wait(1);
  }
};

TEST_F(RowFilledDuringAHandOver, LosesWhenTheNextBoxTakesNothing) {
  // The next box is blue and finds no blue in the row, which stays full.
  Play({GREEN, GREEN, GREEN, PURPLE, PURPLE});
  EXPECT_EQ(losses, 1);
}

TEST_F(RowFilledDuringAHandOver, GoesOnWhenTheNextBoxMakesRoom) {
  // The blue box takes the one blue, which leaves four of the five holes filled.
  Play({GREEN, GREEN, GREEN, PURPLE, BLUE});
  EXPECT_EQ(losses, 0);
  EXPECT_THAT(Stored(), SizeIs(4));
}

// The box's last slot and the row's last hole are taken in one moment, long before the box is packed.
struct RowFilledAsABoxFills {
  const char* name;
  // Whether two boxes are open from the start, so that both have to leave.
  bool isPair;
  // Four screws that no open box takes, which leaves one hole free.
  std::vector<TypeColor> stored;
  // Goes into the last free hole, right after the box has been completed.
  TypeColor lastStored;
  // How many losses are expected once the next box has had its turn.
  int losses;
};

struct RowFilledAsABoxFillsTest : PuzzleRules, testing::WithParamInterface<RowFilledAsABoxFills> {};

TEST_P(RowFilledAsABoxFillsTest, WaitsForTheHandOverAndThenLosesOnlyARowStillFull) {
  const auto& play = GetParam();
  if (play.isPair) {
    StartWithBoxes({RED, BLUE, GREEN, PURPLE, YEALLOW});
    ASSERT_TRUE(Manager().UseAddBoxProp());
    // Red is full and blue lacks one, so the next blue completes the pair.
    Tap({RED, RED, RED, BLUE, BLUE});
  } else {
    StartWithBoxes({RED, BLUE, GREEN, PURPLE});
    Tap({RED, RED});
  }
  Tap(play.stored);
  Tap({play.isPair ? BLUE : RED, play.lastStored});
  game->Wait(1);
  EXPECT_EQ(losses, 0);
  game->Wait(handOverTime);
  EXPECT_EQ(losses, play.losses);
}

// In the single cases the next box is blue: a blue last in the row makes room, a purple does not.
// In the pair cases red and blue leave and green comes next, so there a green makes room and a
// yellow does not.
INSTANTIATE_TEST_SUITE_P(
    PuzzleRules, RowFilledAsABoxFillsTest,
    testing::Values(
        RowFilledAsABoxFills{"NextBoxMakesRoom", false, {GREEN, GREEN, GREEN, PURPLE}, BLUE, 0},
        RowFilledAsABoxFills{"NextBoxTakesNothing", false, {GREEN, GREEN, GREEN, PURPLE}, PURPLE, 1},
        RowFilledAsABoxFills{"PairMakesRoom", true, {PURPLE, PURPLE, YEALLOW, YEALLOW}, GREEN, 0},
        RowFilledAsABoxFills{"PairTakesNothing", true, {PURPLE, PURPLE, YEALLOW, YEALLOW}, YEALLOW, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PuzzleRules, AHoleAddedAsTheRowFillsCountsForTheCheckAlreadyDue) {
  StartWithBoxes({RED, BLUE, GREEN});
  // The fifth screw fills the row and sets off the delayed check, which must then count the hole
  // added straight afterwards.
  Tap({BLUE, BLUE, BLUE, GREEN, GREEN});
  game->Press("addHoleBtn");
  game->Wait(1.5);
  EXPECT_EQ(losses, 0);
  EXPECT_THAT(Board().storage, ElementsAre(BLUE, BLUE, BLUE, GREEN, GREEN, NONE));
  EXPECT_FALSE(playtest::BoardView::IsLocked());
  EXPECT_EQ(DataManager::I()->PropCount(Prop::addHole), 1);
}

TEST_F(PuzzleRules, AddedHolesKeepTheRowCentred) {
  StartWithBoxes({RED, BLUE});
  // Holes are one apart and the row's origin is its first hole. Six holes reach from -2.5 to 2.5,
  // seven from -3 to 3.
  for (const float lastHoleX : {2.5f, 3.0f}) {
    GamePlayManager::Instance->OnAddHole.Raise();
    game->Wait(0.6);
    const SceneObject& row = Manager().HoleStorageController()->Object();
    EXPECT_NEAR(row.Position().x, -lastHoleX, 1e-3);
    EXPECT_NEAR(row.Child(row.ChildCount() - 1).Position().x, lastHoleX, 1e-3);
  }
  EXPECT_THAT(Board().storage, SizeIs(7));
}

TEST_F(PuzzleRules, AShuffleRehingesTheScrewsInTheTakenHolesAndMovesNoBar) {
  StartWithBoxes({RED, BLUE, GREEN, PURPLE, YEALLOW, RED});
  const auto dealt = Board().screws;
  // These are the middle screws of the first three bars. Each bar keeps its two outer screws and
  // so does not move, which the comparison at the end relies on.
  for (const int index : {1, 4, 7}) game->Tap(dealt[index].point);
  game->Wait(handOverTime + 1);
  const auto bars = playtest::BoardView::BarEnds();
  const auto holes = Manager().HoleStorageController()->masks;
  // Lists the screw in each hole, with an empty reference for a free hole, so that two seatings
  // compare hole by hole.
  const auto seating = [&] {
    std::vector<Ref<ScrewItem>> screws;
    for (const auto& hole : holes) screws.push_back(hole->screwItem);
    return screws;
  };
  const auto before = seating();

  GamePlayManager::Instance->OnShuffle.Raise();
  game->Wait(2);
  // Some screw must have changed places, but the set of screws stays the same.
  EXPECT_NE(seating(), before);
  EXPECT_THAT(seating(), testing::UnorderedElementsAreArray(before));
  for (std::size_t i = 0; i < holes.size(); ++i) {
    const auto screw = holes[i]->screwItem;
    ASSERT_EQ(static_cast<bool>(screw), static_cast<bool>(before[i]));
    if (!screw) continue;
    EXPECT_THAT(screw->Object().Position(), Near(holes[i]->Object().Position(), 0.01f));
    // The joint must hold the bar that the new hole belongs to, or the screw would still pin its
    // old bar.
    EXPECT_EQ(screw->HingerJoint()->ConnectedBody(), holes[i]->Object().GetAbove<RigidBody>());
  }
  const auto after = playtest::BoardView::BarEnds();
  for (std::size_t i = 0; i < bars.size(); ++i) EXPECT_THAT(after[i], Near(bars[i], 0.01f));
}

TEST_F(PuzzleRules, TheAutomaticMatchSendsOnlyWhatTheBoxHolds) {
  StartWithBoxes({RED, BLUE, RED});
  GamePlayManager::Instance->OnAutoMatch.Raise();
  // Six reds are on the bars, but three fit: 9 - 3 = 6 screws stay.
  EXPECT_THAT(Filled(), ElementsAre(3));
  EXPECT_THAT(Board().screws, SizeIs(6));
}

TEST_F(PuzzleRules, ALevelWhoseHolesDoNotMatchItsBoxesStaysEmpty) {
  LevelData level = BoardFor({RED, BLUE});
  // Two boxes need six screws, and this leaves five holes.
  level.bars[0].holes.pop_back();
  setup.settings["Debug"] = true;
  // Set up before the start, since the message is written while the level loads.
  const LogCapture log;
  StartWith(level);
  EXPECT_THAT(Board().screws, IsEmpty());
  EXPECT_TRUE(log.Has("the number of holes does not match the number of boxes"));
}

TEST_F(PuzzleRules, ALevelWithoutHolesStaysEmptyInTheFirstGameToo) {
  StartWith({.boxes = {RED}}, 1);
  EXPECT_TRUE(DataManager::I()->isFirstGame());
  EXPECT_THAT(Board().screws, IsEmpty());
}

TEST_F(PuzzleRules, AStorageRowWithoutHolesTakesNothingUntilOneIsAdded) {
  StartWith(BoardFor({RED, BLUE}), riggedLevel, [](SceneObject& level) {
    auto& row = *level.GetBelow<HoleStorageController>();
    // The objects go first and then the list, so that the row keeps no reference to a destroyed
    // hole.
    for (const auto& hole : row._holes) hole->Object().DestroyNow();
    row._holes.clear();
  });
  Tap({BLUE});
  game->Wait(1);
  // A row of no holes has no free one either, yet that must not count as a loss.
  EXPECT_EQ(losses, 0);
  EXPECT_THAT(Board().screws, SizeIs(6));

  game->Press("addHoleBtn");
  game->Wait(0.6);
  EXPECT_THAT(Board().storage, ElementsAre(NONE));
  Tap({BLUE});
  game->Wait(0.6);
  EXPECT_THAT(Board().storage, ElementsAre(BLUE));
  // The single added hole is taken, so the row is full and the usual loss follows.
  EXPECT_GT(losses, 0);
}

TEST_F(PuzzleRules, AResetSlidesInAFreshLevelAtRestAndDropsWhatTheOldOneHadPending) {
  StartWithBoxes({RED, BLUE, GREEN});
  const auto bars = playtest::BoardView::BarEnds();
  // Five stored screws fill the row, so a loss is pending when the reset comes.
  Tap({BLUE, BLUE, BLUE, GREEN, GREEN});
  Levels().ResetCurLevel();
  game->Wait(2.2);
  EXPECT_EQ(losses, 0);
  EXPECT_FALSE(playtest::BoardView::IsLocked());
  EXPECT_THAT(Board().screws, SizeIs(9));
  const auto after = playtest::BoardView::BarEnds();
  for (std::size_t i = 0; i < bars.size(); ++i) EXPECT_THAT(after[i], Near(bars[i], 0.01f));
}

TEST_F(PuzzleRules, HoweverResetsAndLoadsOverlapOneLevelIsLeft) {
  StartWithBoxes({RED, BLUE});
  const auto reset = [] { Levels().ResetCurLevel(); };
  const auto load = [] { Levels().LoadLevel(); };
  const auto levelCount = [] { return Scenes::FindAll<LevelController>().size(); };
  // The plus turns each lambda into a plain function pointer; without it the two would have
  // different types and could not share a list.
  for (const auto first : {+reset, +load}) {
    for (const auto second : {+reset, +load}) {
      // The gaps place the second call from the same moment up to well into the first one's change
      // of level.
      for (const double gap : {0.0, 0.3, 0.6, 1.0, 1.02, 1.5}) {
        first();
        game->Wait(gap);
        second();
        // Waits for a second level to appear at any time within 2.2 seconds and expects that none
        // does. The assertion after it also rules out that no level is left.
        EXPECT_FALSE(game->WaitFor([&] { return levelCount() > 1; }, 2.2)) << gap;
        ASSERT_EQ(levelCount(), 1u) << gap;
        EXPECT_THAT(Levels().nowLevelObj()->Position(), Near(Vec3(0, 3, 0)));
        EXPECT_FALSE(playtest::BoardView::IsLocked());
      }
    }
  }
}

}  // namespace
