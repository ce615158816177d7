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

  /// Its place among the theme's woods.
  int wood = 0;

  Vec2 At(float share) const { return glm::mix(from, to, share); }
  float Length() const { return glm::distance(from, to); }
  float DistanceTo(Vec2 point) const;

  /// Between the two centre lines; 0 when they cross.
  float DistanceTo(const BarData& other) const;

  /// Whether the two, at the scale of their level, are too close to share a layer.
  bool Touches(const BarData& other, float scale) const;
};

/// What a file of assets/levels holds:
///
///     {"name": "Ladder", "scale": 1, "boxes": ["RED", "BLUE"],
///      "bars": [{"layer": 0, "wood": "oak", "from": [-2, -3], "to": [-2, 3], "holes": [0, 0.5, 1]}, ...]}
struct LevelData {
  /// No part of a bar lies outside it.
  static constexpr Rect area{{-4.8f, -6.1f}, {4.8f, 6.1f}};
  static constexpr int mostLayers = 8;
  static constexpr int fewestHoles = 2;
  static constexpr int mostHoles = 5;

  /// Smaller screws would be hard to hit with a finger.
  static constexpr float leastScale = 0.75f;

  std::string name;

  /// Of the bars' width and of the screws in them; positions are not scaled.
  float scale = 1;

  /// In the order in which they open. Each stands for three screws of its colour.
  std::vector<TypeColor> boxes;

  /// The guide points at the first hole of the first bar.
  std::vector<BarData> bars;

  /// Throws `std::runtime_error`, which says what is wrong, for a text that is no playable level.
  static LevelData Parse(const std::string& text);

  /// Level `number` of the assets, from 1. Throws a `FatalError` that names the file and the fault.
  static LevelData Load(int number);

  /// Throws `std::runtime_error` for a name that the theme does not have.
  static int WoodNamed(const std::string& name);

  int HoleCount() const;

  /// The first broken rule of counts or geometry.
  std::optional<std::string> FindFault() const;
};
