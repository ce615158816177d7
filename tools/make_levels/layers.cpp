/*
 * Gives each bar a layer in a single pass over the strokes, so that later lines lie in front of
 * earlier ones where they touch. `placed` holds the bars already settled, and each choice looks
 * only at those, so the order of the strokes matters.
 */
#include "layers.h"

#include <fmt/core.h>

namespace {

struct Placed {
  BarData bar;
  int line;
};

/// The lowest layer on which `bars` cover the earlier lines that they touch.
int FloorOf(const std::vector<BarData>& bars, int line, const std::vector<Placed>& placed, float scale) {
  int floor = 0;
  for (const BarData& bar : bars) {
    for (const Placed& other : placed) {
      // Bars of the same line do not raise the floor. Touching earlier bars on layers 0 and 2
      // gives 3.
      if (other.line != line && bar.Touches(other.bar, scale)) floor = std::max(floor, other.bar.layer + 1);
    }
  }
  return floor;
}

int FreeLayer(const BarData& bar, int floor, int line, const std::vector<Placed>& placed, float scale) {
  const auto isFree = [&](int layer) {
    return std::ranges::none_of(placed, [&](const Placed& other) {
      return other.bar.layer == layer && bar.Touches(other.bar, scale);
    });
  };
  for (int layer = floor; layer < LevelData::mostLayers; ++layer) {
    // Bars that do not touch may share a layer.
    if (isFree(layer)) return layer;
  }
  // With no room in front, as far forward as it goes.
  for (int layer = floor - 1; layer >= 0; --layer) {
    if (isFree(layer)) return layer;
  }
  throw std::runtime_error(fmt::format("line {}: too many bars meet here", line));
}

}  // namespace

void AssignLayers(Drawing& drawing) {
  std::vector<Placed> placed;
  for (Stroke& stroke : drawing.strokes) {
    // Found once, before any copy is placed, so that all copies start from the same floor.
    const int floor = FloorOf(stroke.copies, stroke.line, placed, drawing.scale);
    for (BarData& bar : stroke.copies) {
      bar.layer = FreeLayer(bar, floor, stroke.line, placed, drawing.scale);
      // Added at once, so that a later copy which touches this one gets another layer.
      placed.push_back({bar, stroke.line});
    }
  }
}
