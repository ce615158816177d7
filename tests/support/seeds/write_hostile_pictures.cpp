// write_hostile_pictures FOLDER: writes the pictures of HostilePictures into FOLDER, as seeds for the
// fuzzer's "picture" target. They are made here rather than kept, being made to be costly.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/hostile_pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_hostile_pictures FOLDER\n");
    return EXIT_FAILURE;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  using namespace HostilePictures;
  const std::pair<const char*, std::string> pictures[] = {
      {"endless_pixels_2gib.png", EndlessPixels(1024, std::uint64_t{2} << 30)},
      {"endless_pixels_second_header.png", SecondHeader(EndlessPixels(64, std::uint64_t{1} << 30), 65535)},
      {"endless_pixels_16mib.png", EndlessPixels(64, 64 * 65 + (16 << 20))},
      {"endless_pixels_interlaced.png", EndlessPixels(33, 1 << 20, true)},
      {"packed_texts.png", PackedTexts(100, 1 << 20)},
      {"repeated_scans.jpg", RepeatedScans(256, 1000)},
  };
  for (const auto& [name, bytes] : pictures) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  return EXIT_SUCCESS;
}
