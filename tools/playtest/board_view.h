#pragma once

#include <cstdint>
#include <vector>

#include "content/levels/level_data.h"
#include "engine/core/math.h"
#include "game/puzzle/type_color.h"

namespace playtest {

/// The puzzle as it stands. Looking changes nothing.
struct BoardView {
  struct Box {
    TypeColor color;
    int filled;
    bool packed;
  };

  struct Screw {
    TypeColor color;
    /// The pixel to tap: the middle, or the edge that peeps out from under a bar.
    Vec2 point;
    /// A tap at `point` would hit it.
    bool free;
    /// Equal for the screws of one bar.
    std::uint64_t bar;
  };

  struct Bar {
    std::uint64_t id;
    /// Its ends in the world and its layer; no holes.
    BarData line;
    float width;
  };

  /// The open ones, current first.
  std::vector<Box> boxes;
  /// Those open and those waiting.
  int boxesLeft = 0;
  /// `NONE` for an empty hole.
  std::vector<TypeColor> storage;
  /// Those still on bars.
  std::vector<Screw> screws;

  /// Empty while no level is on the table.
  static BoardView Look();

  /// `boxes` alone, which takes far less time.
  static std::vector<Box> OpenBoxes();

  static bool HasLevel();
  static bool IsLocked();

  /// The outlines of those that have not yet dropped out of the game.
  static std::vector<Bar> Bars();

  /// Where the bars are, to tell whether they have come to rest.
  static std::vector<Vec3> BarEnds();
};

}  // namespace playtest
