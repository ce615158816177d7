/*
 * Parses level texts and loads level files, checking what is accepted and what each refusal says.
 * The parsing tests start from one small valid text and swap a piece of it, so that a chosen rule
 * is broken while the rest stays as it was. The last tests load the shipped levels by number, from
 * 1 to the template count, and compare them with each other and with the intended first and last
 * sizes.
 */
#include "content/levels/level_data.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <set>

#include "engine/core/errors.h"
#include "engine/core/resources.h"
#include "game/play/level_config.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Two bars of three holes make six, which suits two boxes; the same six are refused for one box.
const std::string soundLevel = R"({"name": "Pair", "scale": 1, "boxes": ["RED", "BLUE"], "bars": [
  {"layer": 0, "wood": "oak", "from": [-2, 2], "to": [2, 2], "holes": [0, 0.5, 1]},
  {"layer": 0, "wood": "teal", "from": [-3, 0], "to": [3, 0], "holes": [0, 0.4, 1]}]})";

// Changes the first occurrence only, so replacing "layer": 0 moves bars[0] and leaves bars[1]
// where it is. The old text must occur: otherwise find gives npos and replace throws
// std::out_of_range.
std::string With(std::string text, const std::string& old, const std::string& replacement) {
  return text.replace(text.find(old), old.size(), replacement);
}

std::size_t ColorsOf(const LevelData& level) {
  return std::set(level.boxes.begin(), level.boxes.end()).size();
}

std::size_t LayersOf(const LevelData& level) {
  std::set<int> layers;
  for (const BarData& bar : level.bars) layers.insert(bar.layer);
  return layers.size();
}

TEST(LevelData, EachBrokenRuleIsNamed) {
  const struct {
    const char *old, *replacement, *fault;
  } cases[] = {
      {R"("RED", "BLUE")", R"("RED")", "6 holes do not fill 1 boxes"},
      {R"("RED", "BLUE")", "", "there are no boxes"},
      {"BLUE", "PINK", "\"PINK\" is not a colour"},
      {"teal", "ebony", "\"ebony\" is not a wood"},
      {"\"wood\"", "\"timber\"", "timber"},
      {"\"scale\": 1", "\"scale\": 0.5", "the scale is outside"},
      {"\"layer\": 0", "\"layer\": 8", "bars[0] is on a layer outside"},
      {"[3, 0]", "[4.4, 0]", "bars[1] reaches off the board"},
      {"[3, 0]", "[3]", "two numbers"},
      {"[3, 0]", "[0, 1]", "bars[0] and bars[1] touch on layer 0"},
      {"[3, 0]", "[2, 5.5]", "bars[0] and bars[1] touch on layer 0"},
      {"[0, 0.4, 1]", "[0.4]", "bars[1] does not have two to five holes"},
      {"[0, 0.4, 1]", "[0, 0.4, 1.1]", "bars[1] has a hole beyond its ends"},
      {"[0, 0.4, 1]", "[0, 0.12, 1]", "bars[1] has holes out of order or too close"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { LevelData::Parse(With(soundLevel, each.old, each.replacement)); },
                ThrowsMessage<std::runtime_error>(HasSubstr(each.fault)));
  }
}

TEST(LevelData, SmallerPiecesMayLieCloserTogether) {
  // At scale 1 a teal bar ending at [0, 1] is refused for touching the oak one; at 0.75 it is
  // accepted, even with the oak bar lengthened to 4.35.
  const std::string crowded = With(With(soundLevel, "[3, 0]", "[0, 1]"), "[2, 2]", "[4.35, 2]");
  EXPECT_NO_THROW(LevelData::Parse(With(crowded, "\"scale\": 1", "\"scale\": 0.75")));
}

TEST(LevelData, ABadOrMissingFileIsNamed) {
  // The test overwrites and then deletes this level's file, so the number must not be that of a
  // shipped level.
  constexpr int unused = 9001;
  const std::string path = Resources::FilePath(fmt::format("levels/Level_{}.json", unused));
  const auto load = [] { LevelData::Load(unused); };
  // The temporary stream closes at the end of the statement, so the text is on disk before load
  // reads it.
  std::ofstream(path) << With(soundLevel, "BLUE", "PINK");
  EXPECT_THAT(load, ThrowsMessage<FatalError>(path + ": \"PINK\" is not a colour"));
  std::ofstream(path) << soundLevel.substr(0, 50);
  EXPECT_THAT(load, ThrowsMessage<FatalError>(HasSubstr(path)));
  std::remove(path.c_str());
  EXPECT_THAT(load, ThrowsMessage<FatalError>(HasSubstr(path)));
}

// Loading checks the data rule and the geometry.
TEST(ShippedLevels, AllLoadAndEachIsItsOwn) {
  std::set<std::string> names;
  std::set<std::multiset<float>> barLengths;
  for (int number = 1; number <= LevelConfig::templateCount; ++number) {
    const LevelData level = LevelData::Load(number);
    std::multiset<float> lengths;
    // Lengths are compared in rounded tenths, so 4.02 and 4.04 both count as 40. A multiset
    // ignores the order of the bars but keeps repeated lengths.
    for (const BarData& bar : level.bars) lengths.insert(std::round(bar.Length() * 10));
    EXPECT_TRUE(names.insert(level.name).second) << level.name;
    EXPECT_TRUE(barLengths.insert(lengths).second) << level.name << " has the bars of an earlier level";
  }
}

TEST(ShippedLevels, GrowFromTwoBoxesWithTheGuidesScrewInSightToNinetyScrews) {
  const LevelData first = LevelData::Load(1), last = LevelData::Load(LevelConfig::templateCount);
  EXPECT_EQ(first.boxes.size(), 2);
  EXPECT_EQ(ColorsOf(first), 2);
  EXPECT_EQ(LayersOf(first), 1);
  EXPECT_EQ(last.HoleCount(), 90);
  EXPECT_EQ(ColorsOf(last), 5);
  EXPECT_GE(LayersOf(last), 6);
}

}  // namespace
