#pragma once

#include <cstdint>

/// The one source of chance, so that a seed repeats a whole run on any machine. Main thread only.
namespace Random {

void Seed(std::uint64_t seed);

/// In [0, 1).
float Value();

/// From `min` to `max`.
float Range(float min, float max);

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);

}  // namespace Random

/// A stream of chance of its own, which other draws do not disturb.
class RandomStream {
 public:
  /// Seeded from `Random`.
  RandomStream();
  explicit constexpr RandomStream(std::uint64_t seed) : state(seed) {}

  std::uint64_t Bits();

  /// In [0, 1).
  float Value();

  /// In [0, count); 0 when `count` is not positive.
  int Next(int count);

 private:
  std::uint64_t state;
};
