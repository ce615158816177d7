/*
 * Plays a click through an audio source, once with a driver name that cannot be opened and once
 * with SDL's disk driver, whose output file is read back as samples. The environment variables
 * must be set before the device is opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/platform/temporary_folder.h"
#include "engine/scene/scene_object.h"

namespace {

AudioSource& PlayClick(float volume) {
  auto& source = SceneObject::Create("Speaker").Add<AudioSource>();
  source.PlayOneShot(*Resources::Require<AudioClip>("audio/se/click"), volume);
  return source;
}

TEST(AudioDevice, WithoutOneSourcesPlayOnInSilence) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_FALSE(AudioDevice::Open());
  EXPECT_TRUE(PlayClick(1).IsPlaying());
}

TEST(AudioDevice, AClipReachesTheOutputAtItsVolume) {
  const TemporaryFolder folder;
  const std::string output = folder.Path() + "/output.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  ASSERT_TRUE(AudioDevice::Open());
  PlayClick(0.5f);
  constexpr int bytesOfTheClipAndMore = 32'000;
  // Counted from the size after the click was started, as output may already be there: from 4,000
  // bytes it waits for 36,000 and reads 18,000 samples.
  const auto awaitedSize = std::filesystem::file_size(output) + bytesOfTheClipAndMore;
  while (std::filesystem::file_size(output) < awaitedSize) std::this_thread::yield();
  AudioDevice::Close();

  std::vector<std::int16_t> heard(awaitedSize / 2);
  std::ifstream(output, std::ios::binary).read(reinterpret_cast<char*>(heard.data()), heard.size() * 2);
  // Comparing the peaks avoids having to know where in the output the clip begins.
  const double peak = std::ranges::max(Resources::Load<AudioClip>("audio/se/click")->ReadSamples());
  EXPECT_NEAR(std::ranges::max(heard) / peak, 0.5, 0.03);
}

}  // namespace
