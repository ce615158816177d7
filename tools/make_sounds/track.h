#pragma once

#include <string>
#include <vector>

using Samples = std::vector<double>;

/// One mono clip being mixed. In a loop, what rings past the end sounds on at the start, so it has no seam.
class Track {
 public:
  static constexpr int rate = 22050;
  enum class Kind { Effect, Loop };

  explicit Track(double seconds, Kind kind = Kind::Effect);

  void Add(double atSecond, const Samples& sound, double gain = 1);

  /// Mixes in the echoes of a small, soft room.
  Track& Room(double share);

  /// Sets the level of the loudest tenth of a second, in decibels below full scale, as far as the peak
  /// allows.
  void SetLoudness(double decibels);

  /// The bytes of a 16-bit WAV file.
  std::string Wav() const;

 private:
  Samples samples;
  Kind kind;
};
