/*
 * Holds a ball game's rules: which shapes come next, what a merge scores, and how often a
 * vibration may be asked for. Only the queue of shapes and the time of the last vibration are kept
 * between calls.
 */
#include "game/windows/game_ctr.h"

#include <numeric>
#include <utility>

#include "engine/core/clock.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/tools/my_random.h"
#include "game/play/other_audio_types.h"
#include "sdk/core/os_game_manager.h"

namespace Qe {
namespace {

using OrvixUtils::MyRandom;

constexpr int highestScored = 50;
constexpr double secondsBetweenVibrations = 5;

}  // namespace

void GameCtr::AdvanceShapes(int highestLevel) {
  // Each shape moves up one place before the last is redrawn, so a new draw reaches the hand two
  // calls later.
  curShape = std::exchange(nextShape, nextButOneShape);
  nextButOneShape = MyRandom::List(OrderList(highestLevel));
}

// A repeated entry takes up more places in the list that is drawn from.
std::vector<int> GameCtr::OrderList(int highestLevel) {
  if (highestLevel <= 5) return {0, 0, 1, 1, 2};
  if (highestLevel <= 7) return {0, 1, 1, 2, 2, 3};
  if (highestLevel <= 10) return {0, 1, 2, 2, 3, 3, 4};
  if (highestLevel <= 12) return {1, 2, 3, 3, 4, 4, 5};
  // From here on the five shapes move up with the highest ball.
  std::vector<int> shapes(5);
  // For a highest ball of 13 this gives 2 to 6.
  std::iota(shapes.begin(), shapes.end(), highestLevel - 11);
  return shapes;
}

int GameCtr::Score(int level) {
  const int rank = std::clamp(level, 0, highestScored) + 1;
  // The sum of 1 to `rank`: level 3 has rank 4 and scores 10.
  return rank * (rank + 1) / 2;
}

bool GameCtr::TryVibrate() {
  // A refused call leaves the time alone, so frequent asking does not prolong the wait.
  if (lastVibration && Clock::RealNow() - *lastVibration < secondsBetweenVibrations) return false;
  lastVibration = Clock::RealNow();
  return true;
}

void GameCtr::PlayEliminateSound() {
  AudioManager::Instance()->Play(MyRandom::Bool() ? E_AudioType::eliminate_0 : E_AudioType::eliminate_1);
}

void GameCtr::PlayComboSound() {
  using namespace E_AudioType;
  AudioManager::Instance()->Play(
      MyRandom::List<std::string>({Sfx_Combo_1, Sfx_Combo_2, Sfx_Combo_3, Sfx_Combo_4, Sfx_Combo_5,
                                   Sfx_Combo_6, Sfx_Combo_7, Sfx_Combo_8}));
}

float GameCtr::PolylineLength(const std::vector<Vec3>& points) {
  return OSGameManager::CalculateTotalLength(points);
}

}  // namespace Qe
