#pragma once

#include <string>

#include "playtest/driver.h"

// Each writes lines of JSON to standard output, and throws when a run of the game fails.
namespace playtest {

/// The bot plays each level from `from` to `to` with `seeds` seeds.
void ReportLevels(const Setup& setup, int from, int to, int seeds);

/// Every screen in every language, with contact sheets of the screens and of all levels.
void WriteGallery(const Setup& setup, const std::string& folder);

/// The bot plays the largest level, drawn in full.
void ReportBench(const Setup& setup);

}  // namespace playtest
