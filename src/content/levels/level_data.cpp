/*
 * Reads a level from JSON, turns its names into indexes and refuses one that breaks the rules of
 * the board. `Load` reads the file and hands the text to `Parse`, which fills the records,
 * converts them and asks `FindFault` about the result. The first fault becomes an exception, and
 * `Load` throws it again with the file's path in front.
 */
#include "content/levels/level_data.h"

#include <fmt/core.h>

#include "content/theme.h"
#include "engine/core/errors.h"
#include "engine/core/resources.h"
#include "engine/data/record.h"
#include "game/puzzle/box_item.h"

namespace {

/// Between the edges of two heads, and between two bars of a layer.
constexpr float clearance = 0.05f;

struct BarRecord {
  int layer = 0;
  std::string wood = theme::board::woods.front().name;
  std::vector<float> from;
  std::vector<float> to;
  std::vector<float> holes;
};
// Reflection sees just the members listed here, so a new member has to be added to the list as
// well.
BOOST_DESCRIBE_STRUCT(BarRecord, (), (layer, wood, from, to, holes))

struct LevelRecord {
  std::string name;
  float scale = 1;
  std::vector<std::string> boxes;
  std::vector<BarRecord> bars;
};
BOOST_DESCRIBE_STRUCT(LevelRecord, (), (name, scale, boxes, bars))

TypeColor ColorNamed(const std::string& name) {
  const auto known = std::ranges::find(colorNames, name);
  if (known == colorNames.end()) throw std::runtime_error(fmt::format("\"{}\" is not a colour", name));
  // The position in `colorNames` is used as the enum value, so both must keep the same order.
  return static_cast<TypeColor>(known - colorNames.begin());
}

Vec2 PointOf(const std::vector<float>& numbers) {
  if (numbers.size() != 2) throw std::runtime_error("the end of a bar is two numbers, x and y");
  return {numbers[0], numbers[1]};
}

/// Positive when `point` lies to the left of the bar's line.
float Side(const BarData& bar, Vec2 point) {
  // The cross product of the two vectors. For a bar from (0, 0) to (2, 0) the point (1, 3) gives 2
  // * 3 - 0 * 1 = 6, and (1, -3) gives -6.
  const Vec2 along = bar.to - bar.from, toPoint = point - bar.from;
  return along.x * toPoint.y - along.y * toPoint.x;
}

bool IsOnBoard(Vec2 end, float scale) {
  // Half a bar's width is added around the end, and the small slack lets a bar lie exactly on the
  // edge despite rounding. Comparing absolute values with the maximum takes the area as symmetric
  // about the centre.
  const Vec2 reach = glm::abs(end) + scale * theme::board::barWidth / 2 - 1e-3f;
  return reach.x <= LevelData::area.max.x && reach.y <= LevelData::area.max.y;
}

const char* FaultOf(const BarData& bar, float scale) {
  if (bar.layer < 0 || bar.layer >= LevelData::mostLayers) return "is on a layer outside 0 to 7";
  if (!IsOnBoard(bar.from, scale) || !IsOnBoard(bar.to, scale)) return "reaches off the board";
  // The count comes before the next checks, which read the first and last hole.
  if (bar.holes.size() < LevelData::fewestHoles || bar.holes.size() > LevelData::mostHoles)
    return "does not have two to five holes";
  // Holes are shares of the bar's length. Testing the outer two is enough, since the loop below
  // makes sure that they ascend.
  if (bar.holes.front() < 0 || bar.holes.back() > 1) return "has a hole beyond its ends";
  for (std::size_t i = 1; i < bar.holes.size(); ++i) {
    // The gap in unscaled units: holes at 0.25 and 0.75 of a bar 4 long, at a scale of 0.5, are
    // 0.5 * 4 / 0.5 = 4 apart. Wrong order gives a negative gap and a bar without length a gap of
    // 0, so both fail the same test.
    const float gap = (bar.holes[i] - bar.holes[i - 1]) * bar.Length() / scale;
    if (gap < 2 * theme::board::headRadius + clearance)
      return "has holes out of order or too close for their screws";
  }
  return nullptr;
}

}  // namespace

// The nearest point is the projection onto the line, held between the ends. For a bar from (0, 0)
// to (4, 0) the point (7, 4) projects to 28 / 16 = 1.75, is held at 1 and so lies 5 away. The bar
// must have a length, or this divides by zero.
float BarData::DistanceTo(Vec2 point) const {
  const Vec2 along = to - from;
  return glm::distance(point, At(Clamp01(glm::dot(point - from, along) / glm::dot(along, along))));
}

float BarData::DistanceTo(const BarData& other) const {
  // Two bars cross when each has its ends on opposite sides of the other. An end that lies right
  // on the other bar makes a product 0 and is left to the distances below, which then give 0. Bars
  // that don't cross are nearest at one of their four ends.
  const bool crosses =
      Side(*this, other.from) * Side(*this, other.to) < 0 && Side(other, from) * Side(other, to) < 0;
  if (crosses) return 0;
  return std::min(
      {DistanceTo(other.from), DistanceTo(other.to), other.DistanceTo(from), other.DistanceTo(to)});
}

bool BarData::Touches(const BarData& other, float scale) const {
  // Distances run between centre lines, so two half widths, one `barWidth` in all, are taken up by
  // the bars themselves.
  return DistanceTo(other) < (theme::board::barWidth + clearance) * scale;
}

LevelData LevelData::Parse(const std::string& text) {
  const auto record = FromJson<LevelRecord>(text, Reading::Strict);
  LevelData level{.name = record.name, .scale = record.scale};
  for (const std::string& color : record.boxes) level.boxes.push_back(ColorNamed(color));
  for (const BarRecord& bar : record.bars)
    level.bars.push_back({bar.layer, PointOf(bar.from), PointOf(bar.to), bar.holes, WoodNamed(bar.wood)});
  if (const auto fault = level.FindFault()) throw std::runtime_error(*fault);
  return level;
}

LevelData LevelData::Load(int number) {
  const std::string path = fmt::format("levels/Level_{}.json", number);
  const auto text = Resources::ReadFile(path);
  if (!text) Resources::ThrowMissing(path);
  try {
    return Parse(*text);
  } catch (const std::runtime_error& fault) {
    throw FatalError(fmt::format("{}: {}", Resources::FilePath(path), fault.what()));
  }
}

int LevelData::WoodNamed(const std::string& name) {
  using theme::board::woods;
  const auto known = std::ranges::find(woods, name, &theme::board::Wood::name);
  if (known == woods.end()) throw std::runtime_error(fmt::format("\"{}\" is not a wood", name));
  return static_cast<int>(known - woods.begin());
}

int LevelData::HoleCount() const {
  int count = 0;
  for (const BarData& bar : bars) count += static_cast<int>(bar.holes.size());
  return count;
}

std::optional<std::string> LevelData::FindFault() const {
  // Checked first, because the checks of the bars multiply and divide by the scale.
  if (scale < leastScale || scale > 1) return fmt::format("the scale is outside {} to 1", leastScale);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    // A bar has to pass alone before it is compared with others, as the distances need bars that
    // have a length.
    if (const char* fault = FaultOf(bars[i], scale)) return fmt::format("bars[{}] {}", i, fault);
    // Comparing with earlier bars alone takes each pair once.
    for (std::size_t j = 0; j < i; ++j) {
      if (bars[j].layer == bars[i].layer && bars[j].Touches(bars[i], scale)) {
        return fmt::format("bars[{}] and bars[{}] touch on layer {}", j, i, bars[i].layer);
      }
    }
  }
  if (boxes.empty()) return "there are no boxes";
  // Four boxes with three slots each need exactly 12 holes, no more and no fewer.
  if (HoleCount() != std::ssize(boxes) * BoxItem::slotCount) {
    return fmt::format("{} holes do not fill {} boxes of three", HoleCount(), boxes.size());
  }
  return std::nullopt;
}
