#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/puzzle/type_color.h"

/// A straight bar with round ends. Positions count from the middle of the board.
struct BarData {
  /// From 0 at the back.
  int layer = 0;

  /// The centres of the two ends.
  Vec2 from;
  Vec2 to;

  /// Each as a share of the way from `from` to `to`, rising.
  std::vector<float> holes;

  Vec2 At(float share) const { return glm::mix(from, to, share); }
  float Length() const { return glm::distance(from, to); }
  float DistanceTo(Vec2 point) const;

  /// Between the two centre lines; 0 when they cross.
  float DistanceTo(const BarData& other) const;
};

/// What a file of assets/levels holds:
///
///     {"name": "Ladder", "boxes": ["RED", "BLUE"],
///      "bars": [{"layer": 0, "from": [-2, -3], "to": [-2, 3], "holes": [0, 0.5, 1]}, ...]}
struct LevelData {
  /// No part of a bar lies outside it.
  static constexpr Rect area{{-4.8f, -6.1f}, {4.8f, 6.1f}};
  static constexpr int mostLayers = 8;

  std::string name;

  /// In the order in which they open. Each stands for three screws of its colour.
  std::vector<TypeColor> boxes;

  /// The guide points at the first hole of the first bar.
  std::vector<BarData> bars;

  /// Throws `std::runtime_error`, which says what is wrong, for a text that is no playable level.
  static LevelData Parse(const std::string& text);

  /// Level `number` of the assets, from 1. Throws a `FatalError` that names the file and the fault.
  static LevelData Load(int number);

  int HoleCount() const;

  /// The first broken rule of counts or geometry.
  std::optional<std::string> FindFault() const;
};
