#pragma once

#include <string>

#include "engine/async/task.h"

class Component;

/// What a tap on a reward box does: it reports the box to analytics under its position and that position's
/// kind, plays a video for coins, and shows the reward. The task belongs to `box`.
Task<> OpenRewardBox(Component& box, std::string position, std::string positionType);
