#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/resources.h"
#include "engine/platform/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

/// A copy of the game and its assets, to break.
struct Start : testing::Test {
  Start() {
    fs::create_directory(folder / "bin");
    fs::copy(Resources::FilePath("../bin/boltfall"), folder / "bin");
    fs::copy(Resources::FilePath(""), folder / "assets", fs::copy_options::recursive);
  }

  /// Expects the game to end with a failure, and gives the last line that it wrote.
  std::string LastWords(const std::string& environment) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=none " +
                                environment + " timeout 120 " + folder / "bin/boltfall --data-dir " +
                                folder / "data 2>&1";
    FILE* output = popen(command.c_str(), "r");
    char line[1000] = "";
    while (std::fgets(line, sizeof line, output)) {
    }
    EXPECT_EQ(WEXITSTATUS(pclose(output)), EXIT_FAILURE);
    return line;
  }

  TemporaryFolder folder;
};

TEST_F(Start, WithoutADisplayEndsWithOneClearLine) {
  EXPECT_THAT(LastWords(""), testing::ContainsRegex("^boltfall: .*display"));
}

TEST_F(Start, WithAMissingAssetNamesIt) {
  fs::remove(folder / "assets/levels/Level_1.json");
  EXPECT_THAT(LastWords("SDL_VIDEODRIVER=offscreen"),
              testing::ContainsRegex("^boltfall: missing asset: .*Level_1.json"));
}

}  // namespace
