/*
 * Draws one SVG file as square PNG icons, one for each side on the command line. The drawing is
 * read once, then each side in turn is rasterised large, shrunk, encoded and written. The first
 * failure ends the run with status 1, and icons written before it stay.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/picture.h"

namespace {

// Drawn this many times larger and then shrunk, so that thin strokes stay smooth at the smallest sizes.
constexpr int oversampling = 4;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  // Inserting a buffer that yields no characters sets the fail bit, so an empty file is refused
  // just like a missing one.
  if (!(bytes << file.rdbuf())) throw std::runtime_error("cannot read " + path.string());
  return std::move(bytes).str();
}

void WriteIcon(const std::string& svg, const std::filesystem::path& folder, const std::string& name,
               int side) {
  // Side 48 is drawn at 192. Near the largest side the cap wins and the oversampling shrinks, but
  // `main` has checked `side`, so this is never below it.
  const int drawn = std::min(side * oversampling, Picture::largestSide);
  const auto large = Picture::RasteriseSvg(svg, drawn, drawn);
  if (!large) throw std::runtime_error("the drawing cannot be read");
  const std::filesystem::path path = folder / fmt::format("{0}x{0}/apps/{1}.png", side, name);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Without the flush, a full disk might show only when the destructor closes the file, where
  // nobody would hear of it.
  if (!(file << Picture::EncodePng(Picture::Shrink(*large, side, side))).flush())
    throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 5 || argv[1][0] == '-') {
    fmt::print(
        "Usage: make_icons SVG FOLDER NAME SIDE...\n"
        "Draws a square SVG as FOLDER/<SIDE>x<SIDE>/apps/NAME.png, as an icon theme lays out its icons.\n");
    return argc == 2 && argv[1] == std::string_view("--help") ? 0 : 2;
  }
  const std::string svg = ReadAll(argv[1]);
  for (int at = 4; at < argc; ++at) {
    const int side = std::stoi(argv[at]);
    if (side < 1 || side > Picture::largestSide)
      throw std::runtime_error(fmt::format("no icon is {0}x{0}", side));
    WriteIcon(svg, argv[2], argv[3], side);
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "make_icons: {}\n", error.what());
  return 1;
}
