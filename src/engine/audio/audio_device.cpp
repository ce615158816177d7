#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/forever.h"
#include "engine/core/log.h"

namespace AudioDevice {
namespace {

constexpr int outputRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 32;

struct Channel {
  Voice voice = 0;
  std::vector<std::int16_t> samples;
  Mix_Chunk chunk{};
};

// The mixer's thread reads the channels for as long as the device is open, perhaps until the process ends.
struct Device {
  bool isOpen = false;
  Voice lastVoice = 0;
  std::array<Channel, channelCount> channels;
};

Device& device = Forever<Device>();

// The mixer has no pitch, and its own rate conversion would put a click into the seam of a loop.
std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& in, double step, bool loop) {
  const std::ptrdiff_t count = std::ssize(in);
  const auto at = [&](std::ptrdiff_t i) -> float {
    if (i >= 0 && i < count) return in[i];
    return loop ? in[(i + count) % count] : 0;
  };
  std::vector<std::int16_t> out(std::lround(count / step));
  for (std::size_t n = 0; n < out.size(); ++n) {
    const auto i = static_cast<std::ptrdiff_t>(n * step);
    const auto t = static_cast<float>(n * step - i);
    const float a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    const float cubic = b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    out[n] = static_cast<std::int16_t>(std::clamp<float>(cubic, INT16_MIN, INT16_MAX));
  }
  return out;
}

int ChannelOf(Voice voice) {
  const auto found = std::ranges::find(device.channels, voice, &Channel::voice);
  return voice == 0 || found == device.channels.end() ? -1 : found - device.channels.begin();
}

}  // namespace

bool Open() {
  if (device.isOpen) return true;
  if (Mix_OpenAudioDevice(outputRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, 0) != 0) {
    Log::Warning("No sound device, so the game is silent: {}", Mix_GetError());
    return false;
  }
  Mix_AllocateChannels(channelCount);
  return device.isOpen = true;
}

void Close() {
  if (!device.isOpen) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device = {.lastVoice = device.lastVoice};
}

Voice Start(const AudioClip& clip, float volume, float pitch, bool loop) {
  const int index = device.isOpen ? Mix_GroupAvailable(-1) : -1;
  if (index < 0) return 0;
  Channel& channel = device.channels[index];
  channel.voice = ++device.lastVoice;
  channel.samples = Resample(clip.ReadSamples(), double{pitch} * clip.SampleRate() / outputRate, loop);
  channel.chunk = {.abuf = reinterpret_cast<Uint8*>(channel.samples.data()),
                   .alen = static_cast<Uint32>(channel.samples.size() * sizeof channel.samples[0]),
                   .volume = MIX_MAX_VOLUME};
  SetVolume(channel.voice, volume);
  Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0);
  return channel.voice;
}

void SetVolume(Voice voice, float volume) {
  const int index = ChannelOf(voice);
  if (index >= 0) Mix_Volume(index, std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void Stop(Voice voice) {
  if (const int index = ChannelOf(voice); index >= 0) Mix_HaltChannel(index);
}

}  // namespace AudioDevice
