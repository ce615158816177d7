/*
 * Moves a 64-bit state on by a fixed step and scrambles it for each draw. The `Random` functions
 * share one stream, and each default-made `RandomStream` takes one draw from it as its seed.
 */
#include "engine/core/random.h"

namespace {

constinit RandomStream shared(1);

}  // namespace

void Random::Seed(std::uint64_t seed) { shared = RandomStream(seed); }

float Random::Value() { return shared.Value(); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // In 64 bits, since INT_MIN to INT_MAX would overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(shared.Bits() % count));
}

RandomStream::RandomStream() : state(shared.Bits()) {}

// SplitMix64: unlike the standard distributions, it gives the same numbers with every library.
std::uint64_t RandomStream::Bits() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// A float holds 24 bits exactly, so the largest value, 1 - 2^-24, does not round up to 1.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }

int RandomStream::Next(int count) { return count > 0 ? static_cast<int>(Bits() % count) : 0; }
