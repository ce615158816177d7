#pragma once

#include <vector>

#include "engine/data/record.h"

/// The player's progress as it is stored.
struct DataSave {
  /// The level to play, from 1.
  int lv = 1;
  int preLv = 0;
  bool isFirstGame = true;
  int maxScore = 0;
  int life = 0;
  int coin = 0;
  int playerLv = 1;
  /// By `Prop`.
  std::vector<int> propNumList;
};
BOOST_DESCRIBE_STRUCT(DataSave, (), (lv, preLv, isFirstGame, maxScore, life, coin, playerLv, propNumList))

/// Places in `propNumList` and in the HUD's lists.
namespace Prop {
inline constexpr int addHole = 0;
inline constexpr int hint = 1;
inline constexpr int addBox = 2;
inline constexpr int count = 3;
}  // namespace Prop
