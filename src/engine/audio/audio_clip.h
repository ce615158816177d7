#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// A sound of the asset folder: a 16-bit mono WAV file, as `make_sounds` writes them. Loading reads only its
/// header.
class AudioClip {
 public:
  /// Null for a missing file, and for one of another format, which is logged.
  static std::shared_ptr<AudioClip> LoadAsset(const std::string& path);

  /// The last part of its path: "click".
  std::string Name() const { return path.substr(path.rfind('/') + 1); }
  float Seconds() const { return static_cast<float>(sampleCount) / sampleRate; }
  int SampleRate() const { return sampleRate; }

  /// Reads the file anew.
  std::vector<std::int16_t> ReadSamples() const;

 private:
  std::string path;
  int sampleRate = 1;
  std::size_t sampleCount = 0;
};
