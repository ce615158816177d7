/*
 * Lets the bot play each level with several seeds and prints one line of JSON per level with the
 * counts of its outcomes. A run reports its outcome as a number through RunInProcesses, and the
 * totals are made from the list of these.
 */
#include <fmt/core.h>

#include <set>

#include "content/levels/level_data.h"
#include "engine/core/log.h"
#include "game/play/level_config.h"
#include "playtest/bot.h"
#include "playtest/processes.h"
#include "playtest/reports/reports.h"

namespace playtest {
namespace {

// Apart from the codes that a sanitizer or a library ends a process with.
constexpr int firstOutcomeCode = 100;

int CodeOf(Outcome outcome) { return firstOutcomeCode + static_cast<int>(outcome); }

Json Describe(int level) {
  Json line = Json::Object({{"level", level}, {"screws", nullptr}, {"colours", nullptr}});
  if (level > LevelConfig::templateCount) return line;
  const LevelData data = LevelData::Load(level);
  line["screws"] = data.HoleCount();
  line["colours"] = std::set(data.boxes.begin(), data.boxes.end()).size();
  return line;
}

}  // namespace

void ReportLevels(const Setup& setup, int from, int to, int seeds) {
  Log::SetEnabled(false);
  // Runs are numbered level by level: from level 3 with 4 seeds, run 6 is level 3 + 6 / 4 = 4 with
  // seed offset 6 % 4 = 2.
  const auto results = RunInProcesses(std::max(0, to - from + 1) * seeds, [&](int run) {
    Setup own = setup;
    own.dataDir.clear();
    own.level = from + run / seeds;
    own.seed = setup.seed + run % seeds;
    Driver game(own);
    return CodeOf(Autoplay(game));
  });

  for (int level = from; level <= to; ++level) {
    const auto first = results.begin() + std::ptrdiff_t{level - from} * seeds;
    Json line = Describe(level);
    std::ptrdiff_t ended = 0;
    for (const Outcome outcome : {Outcome::Won, Outcome::Lost, Outcome::Stuck}) {
      const auto count = std::count(first, first + seeds, CodeOf(outcome));
      line[NameOf(outcome)] = count;
      ended += count;
    }
    // A result that matches none of the three outcomes leaves the sum short.
    if (ended < seeds) throw std::runtime_error(fmt::format("a run of level {} crashed", level));
    fmt::print("{}\n", line.Text());
  }
}

}  // namespace playtest
