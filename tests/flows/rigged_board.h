#pragma once

#include "content/levels/level_template.h"
#include "flows/flow_test.h"
#include "game/play/game_config.h"
#include "game/play/level_config.h"
#include "game/play/observe.h"

/// A flow test on a board of its own making: one bar of three screws for each box, none hiding another, so
/// that a test can tap by colour however the colours were dealt. It owns its listeners, so that the game's
/// events cannot reach it once it is gone.
class RiggedBoard : public FlowTest, public Referable {
 protected:
  using enum TypeColor;

  static constexpr int riggedLevel = 2;

  static LevelData BoardFor(const std::vector<TypeColor>& boxes) {
    LevelData level{.boxes = boxes};
    for (float y = 5; level.bars.size() < boxes.size(); y -= 1.5f) {
      level.bars.push_back({.from = {-2, y}, .to = {2, y}, .holes = {0, 0.5f, 1}});
    }
    return level;
  }

  /// `alter` works on the built level. Level 1 is played as the first game.
  void StartWith(const LevelData& level, int number = riggedLevel,
                 const std::function<void(SceneObject&)>& alter = {}) {
    setup.level = number;
    Start().WaitFor([] { return static_cast<bool>(GameConfig::Instance); });
    std::const_pointer_cast<LevelConfig>(GameConfig::Instance->levelConfig)->levels[number - 1].build =
        [level, alter](SceneObject& root) {
          content::BuildLevel(root, level);
          if (alter) alter(root);
        };
    Observe::OnWin.Add(this, [this] { ++wins; });
    Observe::OnLose.Add(this, [this] { ++losses; });
    game->UntilPlayable();
  }

  void StartWithBoxes(const std::vector<TypeColor>& boxes) { StartWith(BoardFor(boxes)); }

  /// Taps a screw of each colour in turn, as fast as a finger can.
  void Tap(const std::vector<TypeColor>& colors) {
    for (const TypeColor color : colors) {
      const auto screws = Board().screws;
      const auto screw =
          std::ranges::find_if(screws, [&](const auto& each) { return each.color == color && each.free; });
      ASSERT_NE(screw, screws.end()) << "no free screw of colour " << static_cast<int>(color);
      game->Tap(screw->point);
    }
  }

  static playtest::BoardView Board() { return playtest::BoardView::Look(); }

  static std::vector<TypeColor> Stored() {
    auto stored = Board().storage;
    std::erase(stored, NONE);
    return stored;
  }

  int wins = 0;
  int losses = 0;
};
