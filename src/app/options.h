#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace CLI {
class App;
}

/// The command line that all programs share.
struct Options {
  std::string dataDir;
  std::string configFile;
  std::optional<glm::ivec2> size;

  /// `--data-dir` and `--config`.
  void AddStateOptions(CLI::App& commandLine);

  /// `--size`.
  void AddSizeOption(CLI::App& commandLine);
};

/// The user's own folder for the game's state.
std::string DefaultDataDir();

/// Declares its options, parses the arguments and does the program's work.
using Program = void (*)(CLI::App& commandLine, int argc, char** argv);

/// For `main`: gives the exit code. An exception becomes one line on standard error.
int RunProgram(const char* name, const char* description, int argc, char** argv, Program program);
