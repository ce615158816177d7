#pragma once

#include <vector>

#include "engine/scene/scenes.h"

/// The level templates in order; level n is `levels[n - 1]`.
struct LevelConfig {
  static constexpr int templateCount = 91;

  /// Past the last template, each call draws one of the later ones.
  const Blueprint& GetLevelByIndex(int index) const;

  static int GetTotalLevel() { return templateCount - 1; }

  std::vector<Blueprint> levels;
};
