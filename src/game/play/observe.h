#pragma once

#include "engine/scene/event.h"

/// The two ends of a level.
namespace Observe {

/// Once a level, when its last box starts to leave.
inline Event<> OnWin;

/// With every lose check that finds the storage row full.
inline Event<> OnLose;

}  // namespace Observe
