#include "boxes.h"

#include "engine/core/random.h"
#include "game/play/level_config.h"
#include "game/puzzle/box_item.h"
#include "trial.h"

namespace {

constexpr int lastLessonLevel = 10;
constexpr int ordersTried = 24;
constexpr int nearEnough = 2;

/// Of a hundred trials.
int WantedWins(int number, Drawing::Pace pace) {
  if (number <= lastLessonLevel) return 100;
  const int losses = 2 + 26 * (number - lastLessonLevel) / (LevelConfig::templateCount - lastLessonLevel);
  if (pace == Drawing::Pace::Easy) return 100 - losses / 2;
  return 100 - losses - (pace == Drawing::Pace::Hard ? 6 : 0);
}

/// The colours in turn, which is the kindest order: no screw waits long for its box.
std::vector<TypeColor> InTurn(int boxes, int colorCount, RandomStream& chance) {
  std::vector<TypeColor> colors;
  for (int i = 0; i < std::ssize(colorNames); ++i) {
    colors.push_back(static_cast<TypeColor>(i));
    std::swap(colors.back(), colors[chance.Next(i + 1)]);
  }
  std::vector<TypeColor> order;
  for (int i = 0; i < boxes; ++i) order.push_back(colors[i % colorCount]);
  return order;
}

/// Swaps boxes that stand close together, but never so that a colour follows itself.
void Stir(std::vector<TypeColor>& order, int swaps, RandomStream& chance) {
  constexpr int reach = 4;
  for (int i = 0; i < swaps; ++i) {
    const int a = chance.Next(static_cast<int>(order.size())), b = a + 1 + chance.Next(reach);
    if (b >= std::ssize(order)) continue;
    std::swap(order[a], order[b]);
    if (std::ranges::adjacent_find(order) != order.end()) std::swap(order[a], order[b]);
  }
}

}  // namespace

void OrderBoxes(LevelData& level, int number, const Drawing& drawing) {
  RandomStream chance(number);
  const int boxes = level.HoleCount() / BoxItem::slotCount;
  LevelData tried = level;
  int leastMiss = std::numeric_limits<int>::max();
  for (int attempt = 0; attempt < ordersTried && leastMiss > nearEnough; ++attempt) {
    tried.boxes = InTurn(boxes, drawing.colors, chance);
    Stir(tried.boxes, attempt * boxes / 3, chance);
    const int miss = std::abs(WinsInAHundred(tried) - WantedWins(number, drawing.pace));
    if (miss < leastMiss) level.boxes = tried.boxes;
    leastMiss = std::min(leastMiss, miss);
  }
}
