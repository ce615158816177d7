#pragma once

#include <cstdint>
#include <vector>

/// A picture in memory. The renderer uploads it when it is first drawn and again after `Touch`, so game
/// logic never needs a graphics context.
struct Texture {
  int width = 0;
  int height = 0;

  /// Red, green, blue and alpha bytes with the colour premultiplied, top row first.
  std::vector<std::uint8_t> pixels;

  bool repeats = false;
  int revision = 0;

  /// Call after changing the pixels.
  void Touch() { ++revision; }
};
