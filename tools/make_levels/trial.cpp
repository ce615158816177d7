#include "trial.h"

#include <array>

#include "content/theme.h"
#include "engine/core/random.h"
#include "game/puzzle/box_item.h"

namespace {

constexpr int storageHoles = 5;

/// One bit for each bar.
using Bars = std::uint64_t;

struct Screw {
  int bar;
  Bars under = 0;
  TypeColor color = TypeColor::NONE;
};

std::vector<Screw> ScrewsOf(const LevelData& level) {
  if (level.bars.size() > std::numeric_limits<Bars>::digits) throw std::runtime_error("it has too many bars");
  std::vector<Screw> screws;
  for (int own = 0; own < std::ssize(level.bars); ++own) {
    const BarData& bar = level.bars[own];
    for (const float share : bar.holes) {
      Screw& screw = screws.emplace_back(Screw{.bar = own});
      for (std::size_t i = 0; i < level.bars.size(); ++i) {
        const float distance = level.bars[i].DistanceTo(bar.At(share)) / level.scale;
        if (level.bars[i].layer > bar.layer && distance < theme::board::barWidth / 3)
          screw.under |= Bars{1} << i;
      }
    }
  }
  return screws;
}

class Trial {
 public:
  Trial(const LevelData& level, std::vector<Screw> undealt, RandomStream& chance)
      : level(level), screws(std::move(undealt)) {
    for (int i = 0; i < std::ssize(screws); ++i) {
      screws[i].color = level.boxes[i / BoxItem::slotCount];
      std::swap(screws[i].color, screws[chance.Next(i + 1)].color);
    }
    for (const BarData& bar : level.bars) screwsIn.push_back(static_cast<int>(bar.holes.size()));
  }

  bool IsWon() {
    for (const TypeColor box : level.boxes) {
      for (int slot = 0; slot < BoxItem::slotCount; ++slot) {
        while (Stored(box) == 0) {
          const TypeColor taken = TakeBest(box);
          ++Stored(taken);
          if (++storedInAll == storageHoles && taken != box) return false;
        }
        --Stored(box);
        --storedInAll;
      }
    }
    return true;
  }

 private:
  int& Stored(TypeColor color) { return stored[static_cast<int>(color)]; }

  TypeColor TakeBest(TypeColor box) {
    const auto best = std::ranges::max_element(screws, {}, [&](const Screw& screw) {
      if (screw.under & ~fallen) return -1000;
      return (screw.color == box ? 1000 : 0) + level.bars[screw.bar].layer - 3 * screwsIn[screw.bar];
    });
    const Screw screw = *best;
    screws.erase(best);
    if (--screwsIn[screw.bar] == 0) fallen |= Bars{1} << screw.bar;
    return screw.color;
  }

  const LevelData& level;
  std::vector<Screw> screws;
  std::vector<int> screwsIn;
  Bars fallen = 0;
  std::array<int, colorNames.size()> stored{};
  int storedInAll = 0;
};

}  // namespace

int WinsInAHundred(const LevelData& level) {
  const auto screws = ScrewsOf(level);
  RandomStream chance(1);
  int wins = 0;
  for (int deal = 0; deal < 100; ++deal) wins += Trial(level, screws, chance).IsWon();
  return wins;
}
