/*
 * Maps a level index to its blueprint, drawing at random once the index is out of range.
 */
#include "game/play/level_config.h"

#include "engine/core/random.h"

namespace {

constexpr int firstRepeated = 40;

}  // namespace

const Blueprint& LevelConfig::GetLevelByIndex(int index) const {
  if (index < 0 || index >= templateCount) index = Random::Range(firstRepeated, GetTotalLevel());
  return levels.at(index);
}
