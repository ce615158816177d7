/*
 * Chooses the holes of all bars together. `Driller` offers each stroke one costed pattern for each
 * hole count that fits, `PlansFor` joins these stroke by stroke, keeping the cheapest plan for
 * each total of screws, and `DrillHoles` picks the total and writes its holes into the bars.
 * Layers must be assigned first, because a hole's cost depends on the bars in front of it.
 */
#include "holes.h"

#include <fmt/core.h>

#include <map>

#include "content/theme.h"
#include "game/puzzle/box_item.h"

namespace {

using namespace theme::board;

// Costs are whole numbers, so that no choice hangs on the last digit of a float.
constexpr int halfHiddenCost = 500;
// Negative, so a fully covered screw is a gain, while a half covered one is costly.
constexpr int hiddenCost = -60;
constexpr int shiftCost = 25;
constexpr int sparseCost = 60;

constexpr int mostShifts = 8;
constexpr float shiftStep = 0.15f;

/// Between the middles of two screws: a little more than the game demands.
constexpr float leastGap = 2 * headRadius + 0.07f;

struct Pattern {
  // As shares of the bar's length, from 0 to 1.
  std::vector<float> holes;
  int cost = 0;
};

class Driller {
 public:
  explicit Driller(const Drawing& drawing) : drawing(drawing) {}

  /// One for each number of holes that the stroke has room for.
  std::vector<Pattern> PatternsFor(const Stroke& stroke) const {
    // One copy is enough, since the copies are moved, turned or mirrored images of the same
    // length. Dividing by the scale makes it comparable with the unscaled sizes of the theme.
    const float length = stroke.copies.front().Length() / drawing.scale;
    std::vector<Pattern> patterns;
    for (int count = LevelData::fewestHoles; count <= LevelData::mostHoles; ++count) {
      if (length / static_cast<float>(count - 1) >= leastGap)
        patterns.push_back(Spread(stroke, length, count));
    }
    if (patterns.empty()) throw std::runtime_error(fmt::format("line {}: a bar is too short", stroke.line));
    return patterns;
  }

 private:
  Pattern Spread(const Stroke& stroke, float length, int count) const {
    const float gap = length / static_cast<float>(count - 1);
    // Two neighbours may move towards each other by this much and still keep `leastGap`: with a
    // gap of 1.0 and a least gap of 0.6, each may move 0.2.
    const float play = std::min((gap - leastGap) / 2, gap / 4);
    Pattern pattern;
    // Fewer holes on the same length cost more: a length of 2 costs 120 with two holes and 60 with
    // four. It is multiplied by the copies because the costs of the holes are summed over them
    // too.
    pattern.cost = static_cast<int>(sparseCost * length * length / static_cast<float>(count)) *
                   static_cast<int>(stroke.copies.size());
    for (int i = 0; i < count; ++i) {
      // Inward first and the middle hole never, so that a bar across the axis stays symmetric.
      const int side = count - 1 - 2 * i;
      // For three holes `side` is 2, 0 and -2, so the middle one gets no shifts. A play of 0.2
      // allows one shift of 0.15.
      const int shifts = side == 0 ? 0 : std::min(mostShifts, static_cast<int>(play / shiftStep));
      const float even = static_cast<float>(i) / static_cast<float>(count - 1);
      // The sign makes a positive shift point to the middle from either end, and dividing by the
      // length turns a distance into a share.
      const auto [share, cost] = BestNear(stroke, even, (side > 0 ? shiftStep : -shiftStep) / length, shifts);
      pattern.holes.push_back(std::round(share * 1000) / 1000);
      pattern.cost += cost;
    }
    return pattern;
  }

  std::pair<float, int> BestNear(const Stroke& stroke, float even, float step, int shifts) const {
    std::pair<float, int> best{even, std::numeric_limits<int>::max()};
    // Starts with the farthest inward shift, and only a lower cost replaces the best, so ties go
    // inward. Shift 0 is always within the bar, so something is found.
    for (int shift = shifts; shift >= -shifts; --shift) {
      const float share = even + step * static_cast<float>(shift);
      if (share < 0 || share > 1) continue;
      int cost = 0;
      for (const BarData& bar : stroke.copies) cost += CoverCost(bar, share) + shiftCost * std::abs(shift);
      if (cost < best.second) best = {share, cost};
    }
    return best;
  }

  int CoverCost(const BarData& bar, float share) const {
    float nearest = barWidth * 2;
    for (const Stroke& stroke : drawing.strokes) {
      for (const BarData& other : stroke.copies) {
        if (other.layer > bar.layer)
          nearest = std::min(nearest, other.DistanceTo(bar.At(share)) / drawing.scale);
      }
    }
    // Three zones around the bar in front: beyond half its width plus a head's radius the screw is
    // clear, well inside the edge it counts as hidden, and in between it is half hidden.
    if (nearest > barWidth / 2 + headRadius) return 0;
    return nearest < barWidth / 2 - headRadius * 0.7f ? hiddenCost : halfHiddenCost;
  }

  const Drawing& drawing;
};

/// The holes of the first so many strokes.
struct Plan {
  // One entry for each stroke, in the order of the drawing; `DrillHoles` matches them by index.
  std::vector<std::vector<float>> holes;
  int cost = 0;
};

/// The cheapest plan for each number of screws that can be reached.
std::map<int, Plan> PlansFor(const Drawing& drawing) {
  std::map<int, Plan> plans{{0, {}}};
  for (const Stroke& stroke : drawing.strokes) {
    std::map<int, Plan> longer;
    for (const Pattern& pattern : Driller(drawing).PatternsFor(stroke)) {
      // Copied, because each pattern extends the same earlier plans.
      for (auto [screws, plan] : plans) {
        plan.holes.push_back(pattern.holes);
        plan.cost += pattern.cost;
        // Each copy is drilled alike: 3 holes on a stroke with 2 copies add 6 screws.
        const int total = screws + static_cast<int>(pattern.holes.size() * stroke.copies.size());
        // `contains` has to come first, as `[]` would insert an empty plan that costs nothing and
        // beats every real one.
        if (!longer.contains(total) || plan.cost < longer[total].cost) longer[total] = std::move(plan);
      }
    }
    plans = std::move(longer);
  }
  return plans;
}

}  // namespace

void DrillHoles(Drawing& drawing) {
  auto plans = PlansFor(drawing);
  std::erase_if(plans, [](const auto& entry) { return entry.first % BoxItem::slotCount != 0; });
  if (plans.empty()) throw std::runtime_error("its holes cannot be made a multiple of three");
  const auto miss = [&](const auto& entry) { return std::abs(entry.first - drawing.screws); };
  // The map is sorted and the first minimum wins, so a tie goes to fewer screws: for a wish of 12
  // with only 9 and 15 left, it is 9. Cost plays no part between totals.
  const Plan& plan = std::ranges::min_element(plans, {}, miss)->second;
  for (std::size_t i = 0; i < drawing.strokes.size(); ++i) {
    for (BarData& bar : drawing.strokes[i].copies) bar.holes = plan.holes[i];
  }
}
