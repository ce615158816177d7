#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/core/errors.h"
#include "playtest/board_view.h"
#include "playtest/bot.h"
#include "playtest/driver.h"
#include "playtest/processes.h"

/// A test of the whole game, played through the driver. No exception may reach the engine.
class FlowTest : public testing::Test {
 protected:
  FlowTest() { setup.dataDir = folder.Path(); }

  /// Boots the game from `setup`.
  playtest::Driver& Start() { return game.emplace(setup); }

  /// Boots into a level and waits until it takes taps.
  playtest::Driver& StartAtLevel(int level) {
    setup.level = level;
    Start().UntilPlayable();
    return *game;
  }

  /// Runs `play`, which starts a game, in a process of its own on the same data folder: what the test then
  /// starts itself is a restart.
  void InAnEarlierRun(const std::function<void()>& play) {
    const auto results = playtest::RunInProcesses(1, [&](int) {
      play();
      TearDown();
      return HasFailure() ? 1 : 0;
    });
    ASSERT_EQ(results.front(), 0) << "the earlier run failed";
  }

  void TearDown() override {
    game.reset();
    EXPECT_EQ(Errors::UncaughtCount(), 0);
  }

  TemporaryFolder folder;
  playtest::Setup setup;
  std::optional<playtest::Driver> game;
};
