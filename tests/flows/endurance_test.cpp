#include <sys/mman.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/data/preferences.h"
#include "engine/loop/engine.h"
#include "flows/online_test.h"
#include "game/record/data_manager.h"
#include "playtest/monkey.h"

namespace {

using playtest::Driver;
using playtest::Outcome;

void PressWhenThere(Driver& game, const std::string& name) {
  game.Until(name, 60);
  game.Press(name);
  game.Wait(0.5);
}

/// Plays a level, takes the reward of a win, and leaves the result's window.
void PlayARound(Driver& game) {
  const bool won = Autoplay(game) == Outcome::Won;
  if (won) PressWhenThere(game, "claimBtn");
  PressWhenThere(game, won ? "UIWin/closeBtn" : "UILose/closeBtn");
  game.UntilPlayable();
}

enum class Server { Healthy, Failing, Absent };

struct MonkeyPlay : OnlineTest, testing::WithParamInterface<Server> {};

TEST_P(MonkeyPlay, LosesNoScrewAndMeetsNoDeadEnd) {
  if (GetParam() == Server::Absent)
    setup.settings["baseUrl"] = setup.settings["pushUrl"] = "http://127.0.0.1:1";
  // With Debug there are level jumps and the test panel to press as well.
  setup.settings["Debug"] = GetParam() == Server::Healthy;
  StartAtLevel(4);
  Log::SetEnabled(false);
  if (GetParam() == Server::Failing) {
    server.Handle(TestRewardServer::anyPath,
                  [this, count = std::make_shared<std::atomic<int>>()](const HttpCall& call) {
                    return ++*count % 5 < 2 ? server.Serve(call) : HttpAnswer{.status = 500};
                  });
  }
  playtest::Monkey monkey(*game);
  for (int action = 0; action < 1000; ++action) monkey.Act();
}

INSTANTIATE_TEST_SUITE_P(WithEachServer, MonkeyPlay,
                         testing::Values(Server::Healthy, Server::Failing, Server::Absent));

// Two taps at once and hardly a pause: a box's last slot and the row's last hole then go in one moment.
struct HastyMonkeyPlay : OnlineTest, testing::WithParamInterface<int> {};

TEST_P(HastyMonkeyPlay, LosesOnlyFairlyAndMeetsNoDeadEnd) {
  StartAtLevel(GetParam());
  Log::SetEnabled(false);
  playtest::Monkey monkey(*game, playtest::Monkey::Pace::Hasty);
  for (int action = 0; action < 1000; ++action) monkey.Act();
}

INSTANTIATE_TEST_SUITE_P(FromLevel, HastyMonkeyPlay, testing::Values(5, 13, 30));

using Endurance = FlowTest;

TEST_F(Endurance, LevelAfterLevelLeavesNothingBehind) {
  setup.preferences["OSOSDataSave"] = R"({"isRate": true})";
  StartAtLevel(2);
  const auto liveAfter = [&](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      // The same board each time, so that the counts can be compared.
      DataManager::I()->SetLv(1);
      PlayARound(*game);
    }
    game->Wait(5);
    return game->State();
  };
  const Json early = liveAfter(2);
  const Json late = liveAfter(8);
  for (const char* count : {"objects", "tweens", "tasks"})
    EXPECT_LE(late[count].AsInt(), early[count].AsInt()) << count;
}

/// What the store holds of the player's winnings.
struct Winnings {
  int level = 0;
  int holeProps = 0;
  int coins = 0;

  static Winnings Stored() {
    const auto player = FromJson<DataSave>(Preferences::GetString("GAMEDataSave", R"({"propNumList": [0]})"));
    const auto rewards = FromJson<OSDataSave>(Preferences::GetString("OSOSDataSave", "{}"));
    return {player.lv, player.propNumList.at(0), rewards.udCoin};
  }
};

/// The seed of the kill delays: BOLTFALL_KILL_SEED when it is set, so that a failed run can be played again.
unsigned KillSeed() {
  const char* given = std::getenv("BOLTFALL_KILL_SEED");
  const unsigned seed = given ? static_cast<unsigned>(std::stoul(given)) : std::random_device()();
  std::cout << "The kill delays are drawn with BOLTFALL_KILL_SEED=" << seed << std::endl;
  return seed;
}

// The run only ever gains, so nothing may go down from one start to the next.
TEST_F(Endurance, AKillAtAnyMomentLosesNothingThatWasSaved) {
  constexpr int kills = 10;
  constexpr int lostWinnings = 1;
  std::mt19937 draw(KillSeed());
  std::uniform_int_distribution<int> killDelay(0, 399'999);
  void* shared = mmap(nullptr, sizeof(Winnings), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Winnings& saved = *new (shared) Winnings;
  setup.settings["adPlugin"]["seconds"] = 0.2;
  setup.preferences["OSOSDataSave"] = R"({"isRate": true, "isTutorial_WithDraw": true})";
  setup.level = 2;
  InAnEarlierRun([this] { Start(); });
  setup.preferences.clear();
  setup.level.reset();

  for (int run = 0; run < kills; ++run) {
    const std::chrono::microseconds delay(killDelay(draw));
    std::cout << "Run " << run << " is killed after " << delay.count() << " µs" << std::endl;
    const auto result = playtest::RunInProcesses(1, [&](int) {
      Start().UntilPlayable();
      const Winnings found = Winnings::Stored();
      if (found.level < saved.level || found.holeProps < saved.holeProps || found.coins < saved.coins)
        return lostWinnings;
      game->runFrame = [&] {
        Engine::Step(Driver::frameSeconds);
        saved = Winnings::Stored();
      };
      std::thread([delay] {
        std::this_thread::sleep_for(delay);
        kill(getpid(), SIGKILL);
      }).detach();
      for (;;) {
        DataManager::I()->AddProp(Prop::addHole, 1);
        PlayARound(*game);
      }
    });
    ASSERT_EQ(result.front(), playtest::killed) << "run " << run;
  }
  munmap(shared, sizeof(Winnings));
}

}  // namespace
