#pragma once

#include <cmath>

namespace OrvixUI {

/// A progress that is no number, such as nothing done of nothing, shows as none: it would reach a size or a
/// fill, and a lagging bar would never settle on a number again.
inline float ShownProgress(float progress) { return std::isnan(progress) ? 0 : progress; }

}  // namespace OrvixUI
