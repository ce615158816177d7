/*
 * Turns the command line into Options and failures into exit codes. RunProgram creates the parser
 * and hands it to the program, which declares its options, parses and works; whatever it throws on
 * the way ends up here again. The option callbacks write into the Options object, so it must stay
 * in place until parsing is over.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/core/errors.h"

namespace {

constexpr int smallestSide = 90;
constexpr int largestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
  std::istringstream stream(text);
  glm::ivec2 size;
  char times = 0;
  // Reading the height must run into the end of the text: "486x1080" passes, while "486x1080px"
  // and "486x1080 " leave something unread and fail.
  const bool isWhole = (stream >> size.x >> times >> size.y) && times == 'x' && stream.eof();
  if (!isWhole || std::min(size.x, size.y) < smallestSide || std::max(size.x, size.y) > largestSide) {
    throw CLI::ValidationError("--size", "expected a width and a height in pixels, such as 486x1080");
  }
  return size;
}

}  // namespace

void Options::AddStateOptions(CLI::App& commandLine) {
  const auto keepIn = [this](const std::string& folder) {
    // An empty variable in a script would otherwise put the state into the player's own folder.
    if (folder.empty()) throw FatalError("--data-dir is empty: name a folder, or leave the option out");
    dataDir = folder;
  };
  commandLine.add_option_function<std::string>("--data-dir", keepIn, "Where state is kept")->type_name("DIR");
  commandLine.add_option("--config", configFile, "A JSON object laid over the shipped settings")
      ->type_name("FILE");
}

void Options::AddSizeOption(CLI::App& commandLine) {
  const auto store = [this](const std::string& text) { size = ParseSize(text); };
  commandLine.add_option_function<std::string>("--size", store, "The window's size")->type_name("WxH");
}

std::string DefaultDataDir() {
  // A relative path here counts as unset, and HOME is tried next.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return std::string(data) + "/boltfall";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/boltfall";
  throw FatalError("there is no home folder to keep progress in: name one with --data-dir");
}

int RunProgram(const char* name, const char* description, int argc, char** argv, Program program) {
  CLI::App commandLine(description, name);
  try {
    program(commandLine, argc, argv);
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    // CLI11 also throws a ParseError for --help, which ends with code 0. This clause must stay
    // ahead of the general one, which would catch it too and report a failure.
    return commandLine.exit(error);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", name, error.what());
    return EXIT_FAILURE;
  }
}
