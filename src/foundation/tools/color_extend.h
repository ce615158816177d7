#pragma once

#include <string>

#include "engine/core/math.h"

namespace OrvixUtils::ColorExtend {

/// "RRGGBBAA"; "#" is ignored and missing digits are "F". Throws for a text that is not hexadecimal.
Color FromHex(const std::string& text);

std::string ToHex(Color colour);

}  // namespace OrvixUtils::ColorExtend
