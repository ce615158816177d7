/*
 * Turns every file of drawings into numbered JSON level files. Each drawing passes through layers,
 * holes, a flat list of bars and the order of boxes, and is checked for faults before anything is
 * written. The steps build on each other, so their order in MakeLevel matters. A runtime error
 * gains the drawing's name and the file's path on its way up to main, which prints it and ends the
 * run with code 1.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "boxes.h"
#include "content/theme.h"
#include "game/puzzle/box_item.h"
#include "holes.h"
#include "layers.h"

namespace {

namespace fs = std::filesystem;

// Takes a copy, since layers and holes are written into the drawing itself. The handler belongs to
// the whole function, so it can still read the parameter, though not the locals.
LevelData MakeLevel(Drawing drawing, int number) try {
  AssignLayers(drawing);
  DrillHoles(drawing);
  LevelData level{.name = drawing.name, .scale = drawing.scale};
  for (const Stroke& stroke : drawing.strokes)
    level.bars.insert(level.bars.end(), stroke.copies.begin(), stroke.copies.end());
  // Front to back, so that nothing covers the first hole.
  std::ranges::stable_sort(level.bars, std::greater(), &BarData::layer);
  // Must follow the filling of the bars, whose holes it counts. With three slots to a box, for
  // example, 18 holes would ask for 6 boxes.
  level.boxes = OrderBoxes(drawing, level.HoleCount() / BoxItem::slotCount, number);
  if (const auto fault = level.FindFault()) throw std::runtime_error(*fault);
  return level;
} catch (const std::runtime_error& fault) {
  throw std::runtime_error(fmt::format("{}: {}", drawing.name, fault.what()));
}

/// One bar to a line.
std::string TextOf(const LevelData& level) {
  std::vector<std::string_view> boxes;
  boxes.reserve(level.boxes.size());
  for (const TypeColor color : level.boxes) boxes.push_back(colorNames.at(static_cast<int>(color)));
  std::vector<std::string> bars;
  bars.reserve(level.bars.size());
  for (const BarData& bar : level.bars) {
    // Doubled braces are the format library's way to print a single one.
    bars.push_back(
        fmt::format(R"({{"layer": {}, "wood": "{}", "from": [{}, {}], "to": [{}, {}], "holes": [{}]}})",
                    bar.layer, theme::board::woods.at(bar.wood).name, bar.from.x, bar.from.y, bar.to.x,
                    bar.to.y, fmt::join(bar.holes, ", ")));
  }
  return fmt::format(R"({{
  "name": "{}",
  "scale": {},
  "boxes": ["{}"],
  "bars": [
    {}
  ]
}}
)",
                     level.name, level.scale, fmt::join(boxes, "\", \""), fmt::join(bars, ",\n    "));
}

void Write(const LevelData& level, int number, const fs::path& folder) {
  const fs::path path = folder / fmt::format("Level_{}.json", number);
  std::ofstream file(path, std::ios::binary);
  // Flushing here brings a full disk to light while it can still be reported; the destructor would
  // swallow the failure.
  if (!(file << TextOf(level)).flush()) throw std::runtime_error("cannot write " + path.string());
  // Bars are sorted front to back, so the first has the highest layer: layer 4 there is printed as
  // 5 layers.
  fmt::print("{:2} {:16} {:2} screws, {:2} bars, {} layers\n", number, level.name, level.HoleCount(),
             level.bars.size(), level.bars.front().layer + 1);
}

void MakeAll(const fs::path& drawings, const fs::path& folder) {
  fs::create_directories(folder);
  int number = 0;
  // The set sorts the paths, because a directory is listed in no fixed order and the level numbers
  // follow from it.
  for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(drawings), {})) try {
      std::ostringstream text;
      text << std::ifstream(file).rdbuf();
      for (const Drawing& drawing : ParseDrawings(text.str())) {
        // Numbers run on across files, so a drawing added early shifts all later levels.
        ++number;
        Write(MakeLevel(drawing, number), number, folder);
      }
    } catch (const std::runtime_error& fault) {
      throw std::runtime_error(fmt::format("{}: {}", file.string(), fault.what()));
    }
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) {
    fmt::print(
        "Usage: make_levels DRAWINGS FOLDER\nTurns the files in DRAWINGS, normally "
        "tools/make_levels/drawings, "
        "into level files in FOLDER, normally assets/levels.\n");
    return argc == 2 && argv[1] == std::string_view("--help") ? 0 : 2;
  }
  MakeAll(argv[1], argv[2]);
} catch (const std::exception& error) {
  fmt::print(stderr, "make_levels: {}\n", error.what());
  return 1;
}
