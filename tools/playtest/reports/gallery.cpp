/*
 * Plays every tour once per language and every template level once, saves the screens as PNG
 * files, and joins each folder of them into one contact sheet. The runs go through RunInProcesses
 * and hand over their pictures on disk, so a sheet is made only after RunAll has returned for its
 * folder. Each run works on its own copy of the setup. One failed run stops the gallery with an
 * exception.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "game/play/level_config.h"
#include "playtest/processes.h"
#include "playtest/reports/reports.h"
#include "playtest/reports/tours.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> languages = {"EN", "ZH", "ID", "PT", "MA", "RU"};

struct SheetLayout {
  int columns;
  int cellWidth;
};

constexpr SheetLayout screenSheet{8, 243};
constexpr SheetLayout levelSheet{13, 162};
constexpr int gap = 6;
constexpr std::size_t bytesPerPixel = 4;

std::shared_ptr<Texture> ReadPng(const fs::path& file) {
  constexpr int largestSide = 8192;
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  auto picture = Picture::Decode(bytes.str(), largestSide);
  if (!picture) throw std::runtime_error("cannot read " + file.string());
  return picture;
}

// Copies row by row, as the two textures differ in width. Nothing is clipped, so the cell must lie
// wholly inside the sheet.
void Paste(Texture& sheet, const Texture& cell, int left, int top) {
  for (std::size_t row = 0; row < static_cast<std::size_t>(cell.height); ++row) {
    std::copy_n(&cell.pixels[row * cell.width * bytesPerPixel], cell.width * bytesPerPixel,
                &sheet.pixels[((top + row) * sheet.width + left) * bytesPerPixel]);
  }
}

/// All pictures of a folder on one, in the order of their names.
void WriteContactSheet(const fs::path& folder, SheetLayout layout) {
  // The set sorts the directory entries by path. Each entry is read as a picture, and the first
  // one sets the cell size, so the folder must hold at least one picture and nothing else.
  const std::set<fs::path> files(fs::directory_iterator(folder), {});
  const auto sample = ReadPng(*files.begin());
  const int width = std::min(layout.cellWidth, sample->width);
  // Multiplies before dividing to keep the proportions in whole numbers: 1080 x 1920 at width 243
  // gives 1920 * 243 / 1080 = 432.
  const int height = sample->height * width / sample->width;
  // Rounds up, so that 9 pictures in 8 columns take (9 + 7) / 8 = 2 rows.
  const int rows = (static_cast<int>(files.size()) + layout.columns - 1) / layout.columns;

  Texture sheet{.width = layout.columns * (width + gap), .height = rows * (height + gap)};
  sheet.pixels.assign(bytesPerPixel * sheet.width * sheet.height, 255);
  int place = 0;
  for (const fs::path& file : files) {
    Paste(sheet, Picture::Shrink(*ReadPng(file), width, height), place % layout.columns * (width + gap),
          place / layout.columns * (height + gap));
    ++place;
  }
  // The sheet lies beside the folder, not in it, so a later sheet does not take it for a picture.
  const std::string name = folder.string() + ".png";
  WritePng(sheet, name);
  fmt::print("{}\n", Json::Object({{"sheet", name}, {"pictures", files.size()}}).Text());
}

void RunAll(int count, const std::function<void(int)>& job) {
  const auto results = RunInProcesses(count, [&](int index) {
    job(index);
    return 0;
  });
  if (std::ranges::count(results, 0) != count) throw std::runtime_error("not every picture could be taken");
}

}  // namespace

void WriteGallery(const Setup& setup, const std::string& folder) {
  Log::SetEnabled(false);
  Setup fresh = setup;
  fresh.dataDir.clear();
  const fs::path root = folder;

  const auto tours = AllTours();
  for (const std::string& language : languages) {
    fs::create_directories(root / language);
    RunAll(static_cast<int>(tours.size()), [&](int index) {
      Setup own = fresh;
      own.preferences["game_language"] = language;
      tours[index].prepare(own);
      Driver game(own);
      // All tours of a language write to one folder, so picture names must differ between tours
      // too.
      tours[index].walk(game, [&](const std::string& name) { game.Shot(root / language / (name + ".png")); });
    });
    WriteContactSheet(root / language, screenSheet);
  }

  fs::create_directories(root / "levels");
  RunAll(LevelConfig::templateCount, [&](int index) {
    Setup own = fresh;
    own.level = index + 1;
    Driver game(own);
    game.UntilPlayable();
    // Two digits keep the order of names the order of levels: 02 comes before 10.
    game.Shot(root / "levels" / fmt::format("{:02}.png", index + 1));
  });
  WriteContactSheet(root / "levels", levelSheet);
}

}  // namespace playtest
