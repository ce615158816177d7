/*
 * Feeds each fuzz target the stored seed files of its own folder, one process per target, and
 * expects every process to end with no uncaught error counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/errors.h"
#include "fuzz/targets.h"
#include "playtest/processes.h"

namespace {

// The seeds include every input that the fuzzer has ever failed on.
TEST(FuzzSeeds, AreAllReadOrRefused) {
  const std::vector targets(FuzzTargets().begin(), FuzzTargets().end());
  const auto results = playtest::RunInProcesses(static_cast<int>(targets.size()), [&](int index) {
    const auto& [name, read] = targets[index];
    // directory_iterator throws if FUZZ_SEEDS has no folder with the target's name, so a new
    // target needs one.
    for (const auto& seed : std::filesystem::directory_iterator(std::filesystem::path(FUZZ_SEEDS) / name)) {
      std::ostringstream bytes;
      bytes << std::ifstream(seed.path(), std::ios::binary).rdbuf();
      read(bytes.str());
    }
    return Errors::UncaughtCount();
  });
  for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(results[i], 0) << targets[i].first;
}

}  // namespace
