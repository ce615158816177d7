/*
 * Plays a level a hundred times with random colours and counts the wins. Each screw keeps a mask
 * of the bars that lie over it, and taking screws makes bars swing or drop, which updates the
 * masks. The geometry is worked out once; each game then runs on its own copy, as playing uses up
 * the screws. All games draw from one random stream with a fixed seed, so their order is part of
 * the result.
 */
#include "trial.h"

#include <array>
#include <bit>

#include "content/theme.h"
#include "engine/core/random.h"
#include "game/puzzle/box_item.h"

namespace {

constexpr int storageHoles = 5;

/// One bit for each bar.
using Bars = std::uint64_t;
constexpr int mostBars = std::numeric_limits<Bars>::digits;

// `share` is the place along the bar. Bit b of `under` is set while bar b covers the screw, so
// zero means that it can be reached.
struct Screw {
  int bar;
  float share;
  Bars under = 0;
  TypeColor color = TypeColor::NONE;
};

// Keeps only a reference to the level, which must outlive it and all its copies.
class Trial {
 public:
  explicit Trial(const LevelData& level) : level(level) {
    if (std::ssize(level.bars) > mostBars) throw std::runtime_error("it has too many bars");
    for (int bar = 0; bar < std::ssize(level.bars); ++bar) {
      for (const float share : level.bars[bar].holes) screws.push_back({bar, share});
      screwsIn[bar] = static_cast<int>(level.bars[bar].holes.size());
    }
    // Needs a loop of its own: Lay marks the screws of all bars, so every screw must already be
    // listed.
    for (int bar = 0; bar < std::ssize(level.bars); ++bar) Lay(bar, level.bars[bar]);
  }

  bool IsWon(RandomStream& chance) {
    // Deals and shuffles in one pass: each box gives its colour to slotCount screws in a row, and
    // each newcomer trades colours with a screw picked from those dealt so far. The level needs
    // enough boxes for all its screws.
    for (int i = 0; i < std::ssize(screws); ++i) {
      screws[i].color = level.boxes[i / BoxItem::slotCount];
      std::swap(screws[i].color, screws[chance.Next(i + 1)].color);
    }
    return std::ranges::all_of(level.boxes, [this](TypeColor box) { return Fill(box); });
  }

 private:
  bool Fill(TypeColor box) {
    for (int slot = 0; slot < BoxItem::slotCount; ++slot) {
      // Screws already stored are used up before a new one is taken.
      while (std::ranges::count(stored, box) == 0) {
        stored.push_back(TakeBest(box));
        // A taken screw passes through storage even when it fits. With four stored, a fifth that
        // fits leaves again at once, but one of another colour fills the last hole and loses the
        // game.
        if (stored.size() == storageHoles && stored.back() != box) return false;
      }
      stored.erase(std::ranges::find(stored, box));
    }
    return true;
  }

  /// One that fits, if any does, from the bar that hides the most for the fewest screws.
  TypeColor TakeBest(TypeColor box) {
    // `work` starts as the screws left in each bar, and a covered screw counts once more: three
    // screws, one of them covered, make 4.
    std::array<int, mostBars> hides{}, work = screwsIn;
    for (const Screw& screw : screws) {
      if (screw.under == 0) continue;
      work[screw.bar] += 1;
      const int depth = std::popcount(screw.under);
      // A screw under one bar credits that bar with 36, under two bars each with 9, under three
      // each with 4. Clearing the lowest set bit steps from bar to bar.
      for (Bars rest = screw.under; rest != 0; rest &= rest - 1) hides[std::countr_zero(rest)] += 36 / (depth * depth);
    }
    // Compared in order: reachable first, then fitting, then worth. A bar with work 2 that hides
    // 36 is worth 100 * 42 / 4 = 1050, more than the 600 of a bar with work 1 that hides nothing.
    const auto best = std::ranges::max_element(screws, {}, [&](const Screw& screw) {
      const int worth = 100 * (6 + hides[screw.bar]) / (work[screw.bar] * work[screw.bar]);
      return std::tuple(screw.under == 0, screw.color == box, worth);
    });
    // Copied first, because erasing invalidates the iterator.
    const Screw taken = *best;
    screws.erase(best);
    Loosen(taken.bar);
    return taken.color;
  }

  // Expects the screw to be gone from the list already, so that the search finds the one that is
  // left as pivot. At one screw the bar swings; at none it drops and uncovers all that lay under
  // it.
  void Loosen(int bar) {
    if (--screwsIn[bar] == 1) Swing(bar, std::ranges::find(screws, bar, &Screw::bar)->share);
    if (screwsIn[bar] > 0) return;
    for (Screw& screw : screws) screw.under &= ~(Bars{1} << bar);
  }

  /// Its longer end comes to hang straight down, unless it is balanced or has a neighbour right beside it.
  void Swing(int index, float pivot) {
    const BarData& bar = level.bars[index];
    const auto isInTheWay = [&](const Screw& screw) {
      const BarData& other = level.bars[screw.bar];
      return screw.bar != index && other.layer == bar.layer &&
             other.Touches({.from = bar.At(0.5f), .to = bar.At(0.5f) - Vec2(0, 0.3f)}, level.scale);
    };
    if (pivot == 0.5f || std::ranges::any_of(screws, isInTheWay)) return;
    const Vec2 down(0, -bar.Length());
    // The shorter part ends up above the pivot. A bar of length 5 held at 0.2 reaches 1 above it
    // and 4 below.
    const float above = std::min(pivot, 1 - pivot);
    Lay(index, {bar.layer, bar.At(pivot) - down * above, bar.At(pivot) + down * (1 - above)});
  }

  // Sets or clears this bar's bit in every screw, so it serves both for the first placing and
  // after a swing. Only screws of lower layers can be covered, hence never the bar's own.
  void Lay(int index, const BarData& place) {
    const float reach = level.scale * theme::board::barWidth / 3;
    for (Screw& screw : screws) {
      const BarData& own = level.bars[screw.bar];
      const bool isHidden = own.layer < place.layer && place.DistanceTo(own.At(screw.share)) < reach;
      screw.under = (screw.under & ~(Bars{1} << index)) | (Bars{isHidden} << index);
    }
  }

  const LevelData& level;
  std::vector<Screw> screws;
  std::array<int, mostBars> screwsIn{};
  std::vector<TypeColor> stored;
};

}  // namespace

int WinsInAHundred(const LevelData& level) {
  const Trial undealt(level);
  RandomStream chance(1);
  int wins = 0;
  for (int deal = 0; deal < 100; ++deal) wins += Trial(undealt).IsWon(chance);
  return wins;
}
