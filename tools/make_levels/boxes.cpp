/*
 * Makes the order of the box colours from a single random stream: a shuffle picks the colours,
 * they are dealt in turn, and small swaps disturb them. The draws come in a fixed order, so
 * changing that order changes the result for a given seed.
 */
#include "boxes.h"

#include "engine/core/random.h"

namespace {

/// How far one swap may carry a box.
constexpr int reach = 3;

std::vector<TypeColor> ShuffledColors(RandomStream& chance) {
  std::vector<TypeColor> colors;
  for (int i = 0; i < std::ssize(colorNames); ++i) {
    colors.push_back(static_cast<TypeColor>(i));
    // The new colour goes in first, so that it can also stay in its own place.
    std::swap(colors.back(), colors[chance.Next(i + 1)]);
  }
  return colors;
}

void Stir(std::vector<TypeColor>& order, RandomStream& chance) {
  const int a = chance.Next(static_cast<int>(order.size()));
  const int b = a + 1 + chance.Next(reach);
  // A swap past the end is dropped but still counts as a stir.
  if (b >= std::ssize(order)) return;
  std::swap(order[a], order[b]);
  // Undone if it put two equal colours side by side.
  if (std::ranges::adjacent_find(order) != order.end()) std::swap(order[a], order[b]);
}

}  // namespace

std::vector<TypeColor> OrderBoxes(const Drawing& drawing, int boxes, int seed) {
  RandomStream chance(seed);
  const auto colors = ShuffledColors(chance);
  std::vector<TypeColor> order(boxes);
  // Only the first `drawing.colors` of the shuffled colours are used: with 3, box 3 gets the
  // colour of box 0 again.
  for (int i = 0; i < boxes; ++i) order[i] = colors[i % drawing.colors];
  for (int i = 0; i < drawing.stirs; ++i) Stir(order, chance);
  return order;
}
