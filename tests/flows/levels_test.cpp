/*
 * Plays the level templates in the running game and checks their geometry, their fit on the screen
 * and that they can be won. The tests share one fixture, which adds a retrying win check and the
 * projection of world points to pixels to the rigged board. The sweeps load real templates by
 * number, while the last test builds a board of its own. Positions are read after the level has
 * started, since they depend on the loaded table and the camera.
 */
#include <set>

#include "content/theme.h"
#include "engine/render/camera.h"
#include "flows/rigged_board.h"
#include "game/play/game_manager.h"
#include "game/play/game_play_manager.h"
#include "game/play/input_handler.h"
#include "game/play/level_manager.h"
#include "game/puzzle/hole_storage_controller.h"
#include "game/puzzle/screw_item.h"
#include "support/near.h"

namespace {

using playtest::BoardView;
using playtest::Outcome;

struct Levels : RiggedBoard {
  static SceneObject& Table() { return *GameManager::Instance->LevelManager()->nowLevelObj(); }
  static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreen(point); }

  /// A careful player loses a hard level now and then, but never this often in a row.
  void ExpectAWin() {
    // The first game plus 20 retries makes 21 games at most. Any outcome but a loss ends the loop
    // at once, and its name then shows in the failure.
    constexpr int mostLosses = 20;
    Outcome outcome = Autoplay(*game);
    for (int lost = 0; outcome == Outcome::Lost && lost < mostLosses; ++lost) {
      game->Until("UILose");
      game->Until("UILose/closeBtn");
      game->Press("UILose/closeBtn");
      game->Wait(2);
      game->UntilPlayable();
      outcome = Autoplay(*game);
    }
    EXPECT_EQ(NameOf(outcome), "won");
  }
};

struct EveryLevel : Levels, testing::WithParamInterface<int> {};

TEST_P(EveryLevel, StandsStillUntilTheFirstTapAndCanBeWon) {
  const LevelData level = LevelData::Load(GetParam());
  StartAtLevel(GetParam()).Wait(1);
  const auto bars = BoardView::Bars();
  // Bar ends in the level data are relative to the "Bars" object, so its position is added before
  // they are compared with the board.
  const Vec2 middle = Table().FindChild("Bars")->Position();
  // Fatal on a mismatch, because the loop indexes both lists with one counter.
  ASSERT_EQ(bars.size(), level.bars.size());
  for (std::size_t i = 0; i < bars.size(); ++i) {
    EXPECT_LT(glm::distance(bars[i].line.from, middle + level.bars[i].from), 0.005f) << "bar " << i;
    EXPECT_LT(glm::distance(bars[i].line.to, middle + level.bars[i].to), 0.005f) << "bar " << i;
  }
  ExpectAWin();
}

// The end of the range is exclusive, so the added one brings in the last template.
INSTANTIATE_TEST_SUITE_P(Level, EveryLevel, testing::Range(1, LevelConfig::templateCount + 1),
                         testing::PrintToStringParamName());

struct EveryShape : Levels, testing::WithParamInterface<int> {};

// No level loads that reaches outside this area.
TEST_P(EveryShape, TheBoardLiesBetweenTheStorageRowAndTheProps) {
  constexpr int width = 450;
  // Multiplying first keeps the heights exact: 450 * 16 / 9 is 800 and 450 * 21 / 9 is 1050.
  setup.size = {width, width * GetParam() / 9};
  StartAtLevel(2);
  const SceneObject& board = *Table().FindChild("Bars");
  const Rect area{OnScreen(board.ToWorld({LevelData::area.min, 0})),
                  OnScreen(board.ToWorld({LevelData::area.max, 0}))};
  const SceneObject& storage = GameManager::Instance->HoleStorageController()->Object();

  EXPECT_GT(area.min.x, 0);
  EXPECT_LT(area.max.x, width);
  EXPECT_LT(area.max.y, OnScreen(storage.ToWorld({0, -theme::board::storageHeight / 2, 0})).y);
  const std::set<std::string> props = {"addHoleBtn", "hintBtn", "addBoxBtn"};
  std::set<std::string> seen;
  for (const auto& part : Scenes::FindAll<Component>()) {
    if (!props.contains(part->Object().name)) continue;
    seen.insert(part->Object().name);
    EXPECT_GT(area.min.y, part->Object().WorldRect().max.y);
  }
  // Without this a renamed or absent button would skip its check unnoticed.
  EXPECT_EQ(seen, props);
}

INSTANTIATE_TEST_SUITE_P(NineBy, EveryShape, testing::Values(16, 21), testing::PrintToStringParamName());

TEST_F(Levels, PastTheLastTemplateEachDealDrawsALaterOne) {
  StartAtLevel(LevelConfig::templateCount + 1);
  std::set<int> drawn;
  for (int deal = 0; deal < 6; ++deal) {
    drawn.insert(std::stoi(Table().name.substr(std::string("Level_").size())));
    game->Press("resetBtn");
    game->Wait(2.5);
  }
  EXPECT_GT(drawn.size(), 1);
  EXPECT_THAT(drawn, testing::Each(testing::AllOf(testing::Ge(41), testing::Le(90))));
  ExpectAWin();
}

TEST_F(Levels, SmallScrewsHideUnderSmallBarsAndGrowToFitBoxAndStorage) {
  LevelData level = BoardFor({RED, BLUE, RED});
  level.scale = LevelData::leastScale;
  // This bar runs diagonally over the first hole of the bar below: two thirds along it lies (-2,
  // 5), between its own holes at 0.3 and 1.
  level.bars[1] = {.layer = 1, .from = {-4, 3}, .to = {-1, 6}, .holes = {0, 0.3f, 1}};
  StartWith(level);
  GamePlayManager::Instance->OnShuffle.Raise();
  game->Wait(0.1);

  const Vec3 hidden = Table().FindChild("Bars")->ToWorld({-2, 5, 0});
  // Steps up and to the left, at right angles to the covering bar, so that no rim of the hidden
  // screw can be hit past the bar's edge.
  for (float away = 0; away < 0.5f; away += 0.02f) {
    EXPECT_FALSE(InputHandler::Instance->ScrewAt(OnScreen(hidden + Vec3(-away, away, 0)))) << away;
  }

  Tap({BLUE, RED});
  game->Wait(1);
  for (const auto& screw : Scenes::FindAll<ScrewItem>()) {
    EXPECT_THAT(screw->Object().WorldScale(), Near(Vec3(screw->isHole ? 1 : level.scale)));
  }
  EXPECT_THAT(Stored(), testing::ElementsAre(BLUE));
}

}  // namespace
