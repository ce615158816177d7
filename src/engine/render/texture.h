#pragma once

#include <cstddef>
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

  /// The four bytes of a pixel.
  std::uint8_t* At(std::ptrdiff_t x, std::ptrdiff_t y) { return &pixels[(y * width + x) * 4]; }
  const std::uint8_t* At(std::ptrdiff_t x, std::ptrdiff_t y) const { return &pixels[(y * width + x) * 4]; }

  /// Call after changing the pixels.
  void Touch() { ++revision; }
};
