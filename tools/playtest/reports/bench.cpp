/*
 * Plays one level with its frames drawn and prints the times, the drawing load and the peak memory
 * as JSON. `ReportBench` puts a `Meter` behind the driver's `runFrame`, so the frames of the
 * waits, the bot and the windows all add to the same lists. The order of the phases decides what
 * each figure covers: the lists are emptied after the still phase and copied after the play, so
 * the percentiles speak of play alone, while the maximum also takes in the windows.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>

#include "app/display.h"
#include "content/levels/level_data.h"
#include "engine/loop/engine.h"
#include "game/play/level_config.h"
#include "playtest/bot.h"
#include "playtest/reports/reports.h"
#include "playtest/reports/tours.h"

namespace playtest {
namespace {

constexpr double settleSeconds = 3;
constexpr double stillSeconds = 10;

class Stopwatch {
 public:
  double Milliseconds() const { return std::chrono::duration<double, std::milli>(Now() - start).count(); }

 private:
  static std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }

  std::chrono::steady_clock::time_point start = Now();
};

double Rounded(double value) { return std::round(value * 100) / 100; }

// Takes a copy, as it sorts. The index is rounded down: of 200 samples, percent 99 picks index 199
// * 99 / 100 = 197, and percent 100 the last. Without samples, `at` throws.
double Percentile(std::vector<double> samples, std::size_t percent) {
  std::ranges::sort(samples);
  return Rounded(samples.at((samples.size() - 1) * percent / 100));
}

int LargestLevel() {
  std::vector<int> holes;
  for (int level = 1; level <= LevelConfig::templateCount; ++level)
    holes.push_back(LevelData::Load(level).HoleCount());
  // The first of equal maxima wins, so a tie goes to the lowest level. Index 0 holds level 1,
  // hence the one added.
  return static_cast<int>(std::ranges::max_element(holes) - holes.begin()) + 1;
}

rusage Usage() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage;
}

// Linux gives the peak in kilobytes, and it is that of the whole process so far.
double PeakMegabytes() { return static_cast<double>(Usage().ru_maxrss) / 1024; }

/// The processor time of the whole process: the driver's threads draw too.
double CpuMilliseconds() {
  const rusage usage = Usage();
  const auto milliseconds = [](timeval time) {
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_usec) / 1000;
  };
  return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

/// Processor milliseconds per frame while `run` plays frames.
template <class Run>
double CpuPerFrame(const std::vector<double>& frames, Run run) {
  // `frames` must be the list that `run` makes grow, and `run` must not clear it, since the growth
  // is the count of frames. No growth gives 0 and not a division by zero.
  const std::size_t framesBefore = frames.size();
  const double before = CpuMilliseconds();
  run();
  const std::size_t played = frames.size() - framesBefore;
  return played ? Rounded((CpuMilliseconds() - before) / static_cast<double>(played)) : 0;
}

struct Meter {
  void RunFrame() {
    double drawing = 0;
    const Stopwatch whole;
    Engine::Step(Driver::frameSeconds, [&] {
      const Stopwatch draw;
      if (display.Draw()) display.window.Present();
      drawing = draw.Milliseconds();
    });
    frames.push_back(whole.Milliseconds());
    // What is left after drawing and presenting counts as logic: a frame of 10 ms with 6 ms in the
    // callback gives 4.
    logic.push_back(frames.back() - drawing);
    triangles = std::max(triangles, display.renderer.LastFrame().triangles);
    drawCalls = std::max(drawCalls, display.renderer.LastFrame().drawCalls);
  }

  Display& display;
  std::vector<double> frames;
  std::vector<double> logic;
  // These two maxima are not reset between the phases, so they cover every metered frame.
  int triangles = 0;
  int drawCalls = 0;
};

/// The frames in which a hitch would come: windows that open for the first time, and a level's spawn.
void OpenWindows(Driver& game, Outcome outcome) {
  PressAndWait(game, outcome == Outcome::Won ? "UIWin/closeBtn" : "UILose/closeBtn");
  for (const char* control : {"settingBtn", "closeBtn", "moreBtn", "Close", "RpInfoRoot/btnWithdraw"})
    PressAndWait(game, control);
}

}  // namespace

void ReportBench(const Setup& setup) {
  Setup own = setup;
  // A level asked for in the setup goes before the largest one.
  own.level = setup.level.value_or(LargestLevel());

  const Stopwatch sinceStart;
  Driver game(own);
  Meter meter{game.GetDisplay()};
  game.runFrame = [&meter] { meter.RunFrame(); };
  // The constructor has already run one undrawn frame, so this is the first drawn one. The time up
  // to here also includes the boot and the making of the display.
  game.Step();
  const double firstFrame = sinceStart.Milliseconds();

  game.UntilPlayable();
  // Long enough for the bars to come to rest, and then a player who thinks.
  game.Wait(settleSeconds);
  const double stillCpu = CpuPerFrame(meter.frames, [&] { game.Wait(stillSeconds); });

  // Drops the still frames, so that the lists hold only the bot's play when they are copied.
  meter.frames.clear();
  meter.logic.clear();
  Outcome outcome{};
  const double playCpu = CpuPerFrame(meter.frames, [&] { outcome = Autoplay(game); });
  // Copied because opening the windows goes on adding frames to the meter.
  const std::vector<double> frames = meter.frames;
  const std::vector<double> logic = meter.logic;
  OpenWindows(game, outcome);

  fmt::print("{}\n", Json::Object({{"logicMsP50", Percentile(logic, 50)},
                                   {"logicMsP99", Percentile(logic, 99)},
                                   {"frameMsP50", Percentile(frames, 50)},
                                   {"frameMsP99", Percentile(frames, 99)},
                                   {"frameMsMax", Percentile(meter.frames, 100)},
                                   {"triangles", meter.triangles},
                                   {"drawCalls", meter.drawCalls},
                                   {"firstFrameMs", Rounded(firstFrame)},
                                   {"peakRssMb", Rounded(PeakMegabytes())},
                                   {"cpuMsPerFrame", playCpu},
                                   {"stillCpuMsPerFrame", stillCpu}})
                         .Text());
}

}  // namespace playtest
