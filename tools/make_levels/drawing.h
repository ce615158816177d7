#pragma once

#include <string>
#include <vector>

#include "content/levels/level_data.h"

/// One segment of a drawing with its mirrored, turned and repeated copies. They all get the same holes.
struct Stroke {
  /// Of its line in the file; later lines lie in front.
  int line = 0;

  /// Still without layers and holes.
  std::vector<BarData> copies;
};

/// A board as its designer wrote it down. README.md in this folder describes the text.
struct Drawing {
  std::string name;
  int screws = 0;
  int colors = 0;
  int stirs = 0;
  float scale = 1;
  std::vector<Stroke> strokes;
};

/// Throws `std::runtime_error`, which names the line and the fault.
std::vector<Drawing> ParseDrawings(const std::string& text);
