#pragma once

#include <cmath>

namespace OrvixUI {

/// A time read from a settings asset or a template may be no number at all, and would hold a tween or a wait
/// for good: such a time reads as 0.
inline float Seconds(float value) { return std::isfinite(value) ? value : 0; }

}  // namespace OrvixUI
