/*
 * Reads the command line into one `Setup` and passes it to a report on levels, a gallery of
 * pictures, a benchmark or, without a subcommand, a loop that answers commands from standard
 * input. The options are bound to locals of `Run`, which hold their final values only once `parse`
 * has returned.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <limits>

#include "game/play/level_config.h"
#include "playtest/commands.h"
#include "playtest/reports/reports.h"

namespace {

/// Levels and runs count from 1; the library's own check for that names a range that starts at 0.
const CLI::Range fromOne(1, std::numeric_limits<int>::max());

constexpr char commandHelp[] =
    R"(Without a subcommand it reads one command a line and answers each with a line of JSON:
  wait SECONDS          until NAME [SECONDS]   press [CLASS/]NAME   press-text TEXT
  tap X Y               drag X Y X2 Y2         type INDEX TEXT      shot FILE
  state                 pref KEY               autoplay             monkey N [hasty])";

void AddSetupOptions(CLI::App& commandLine, playtest::Setup& setup) {
  setup.AddStateOptions(commandLine);
  setup.AddSizeOption(commandLine);
  commandLine.add_option("--seed", setup.seed, "Seeds all randomness");
  commandLine.add_option("--level", setup.level, "Start with this level saved")->check(fromOne);
  const auto store = [&setup](const std::string& entry) {
    // Splits at the first equals sign, so the text may hold more of them: `a=b=c` stores `b=c`
    // under `a`. A key given twice keeps the later text.
    const auto equals = entry.find('=');
    if (equals == std::string::npos) throw CLI::ValidationError("--pref", "expected KEY=TEXT");
    setup.preferences[entry.substr(0, equals)] = entry.substr(equals + 1);
  };
  // Triggering on parse calls `store` for each occurrence as it is met, which lets the option
  // repeat.
  commandLine.add_option_function<std::string>("--pref", store, "Store a preference first; may repeat")
      ->type_name("KEY=TEXT")
      ->trigger_on_parse();
}

void AnswerCommands(const playtest::Setup& setup) {
  playtest::Driver game(setup);
  // One game serves all the lines, so each command starts from where the last one left it. The
  // flush lets a program at the other end of a pipe wait for each answer before it sends the next
  // line.
  for (std::string line; std::getline(std::cin, line);)
    std::cout << RunCommand(game, line).Text() << '\n' << std::flush;
}

void Run(CLI::App& commandLine, int argc, char** argv) {
  // Fallthrough lets the setup options also stand after a subcommand, as in `levels --seed 3`.
  // Subcommands inherit it when they are added, so it has to be set before them.
  commandLine.footer(commandHelp)->fallthrough()->require_subcommand(0, 1);
  playtest::Setup setup;
  AddSetupOptions(commandLine, setup);

  int from = 1, to = LevelConfig::templateCount, seeds = 1;
  auto& levels = *commandLine.add_subcommand("levels", "Let the bot play levels, and count the outcomes");
  levels.add_option("--from", from, "The first level")->check(fromOne);
  levels.add_option("--to", to, "The last level")->check(fromOne);
  levels.add_option("--seeds", seeds, "Runs of each level")->check(fromOne);

  std::string folder;
  auto& gallery = *commandLine.add_subcommand("gallery", "Take pictures of every screen and level");
  gallery.add_option("DIR", folder, "Where the pictures go")->required();

  const auto& bench = *commandLine.add_subcommand("bench", "Measure the largest level, drawn in full");

  // Throws on bad input and also for the help option, so no game starts then. Afterwards a
  // subcommand converts to true if it was given.
  commandLine.parse(argc, argv);
  if (levels) {
    ReportLevels(setup, from, to, seeds);
  } else if (gallery) {
    WriteGallery(setup, folder);
  } else if (bench) {
    ReportBench(setup);
  } else {
    AnswerCommands(setup);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgram("playtest", "Plays Boltfall without a window, on a simulated clock", argc, argv, Run);
}
