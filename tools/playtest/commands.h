#pragma once

#include <string>

#include "engine/data/json.h"

namespace playtest {

class Driver;

/// Carries out one line such as "press settingBtn" and gives its answer, with "ok" first.
Json RunCommand(Driver& game, const std::string& line);

}  // namespace playtest
