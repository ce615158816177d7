#include "engine/audio/audio_clip.h"

#include <bit>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie in memory");

struct WavHeader {
  char riff[8];
  char waveFormat[8];
  std::uint32_t formatSize;
  std::uint16_t encoding, channels;
  std::int32_t sampleRate, bytesPerSecond;
  std::uint16_t bytesPerSample, bitsPerSample;
  char data[4];
  std::uint32_t dataSize;

  bool IsPlainMono() const {
    return std::string_view(waveFormat, 8) == "WAVEfmt " && std::string_view(data, 4) == "data" &&
           encoding == 1 && channels == 1 && bitsPerSample == 16 && sampleRate > 0;
  }
};

std::ifstream OpenFile(const std::string& path) {
  return std::ifstream(Resources::FilePath(path + ".wav"), std::ios::binary);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& path) {
  std::ifstream file = OpenFile(path);
  if (!file) return nullptr;
  WavHeader header{};
  file.read(reinterpret_cast<char*>(&header), sizeof header);
  if (!header.IsPlainMono() ||
      file.seekg(0, std::ios::end).tellg() < std::streamoff(sizeof header + header.dataSize)) {
    Log::Error("{}.wav is not a whole 16-bit mono WAV file", path);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->path = path;
  clip->sampleRate = header.sampleRate;
  clip->sampleCount = header.dataSize / sizeof(std::int16_t);
  return clip;
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
  std::vector<std::int16_t> samples(sampleCount);
  OpenFile(path)
      .seekg(sizeof(WavHeader))
      .read(reinterpret_cast<char*>(samples.data()), sampleCount * sizeof samples[0]);
  return samples;
}
