/*
 * Synthesises all clips and writes them as WAV files, effects under "se" and the music under
 * "bgm". Each track is brought to its loudness just before it is written, and the first failure
 * ends the run with code 1.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "effects.h"
#include "music.h"

namespace {

// In decibels. The music stays well behind the effects.
constexpr double effectLoudness = -17;
// As amplitudes, -17 is about 0.14 and -22 about 0.08.
constexpr double musicLoudness = -22;

void Write(const std::filesystem::path& path, Track track, double loudness) {
  track.SetLoudness(loudness);
  // Opening a file does not create its folder.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  if (!(file << track.Wav()).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) try {
  // A leading dash is read as an option, never as a folder.
  if (argc != 2 || argv[1][0] == '-') {
    fmt::print(
        "Usage: make_sounds FOLDER\nSynthesises the game's clips into FOLDER, normally assets/audio.\n");
    return argc == 2 && argv[1] == std::string_view("--help") ? 0 : 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const auto& [name, track] : MakeEffects())
    Write(folder / "se" / (name + ".wav"), track, effectLoudness);
  Write(folder / "bgm" / "bgm.wav", MakeMusic(), musicLoudness);
} catch (const std::exception& error) {
  fmt::print(stderr, "make_sounds: {}\n", error.what());
  return 1;
}
