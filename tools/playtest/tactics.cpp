#include "playtest/tactics.h"

namespace playtest {
namespace {

using Bar = BoardView::Bar;

// How likely a screw is at a hidden place.
constexpr float atAnEnd = 1;
constexpr float alongTheWay = 0.5f;

/// A hidden screw costs more than one in sight: something else has to come off first.
constexpr float hiddenWork = 1.5f;
/// Above 1, so that one bar is finished before the next is begun.
constexpr float singleMindedness = 1.5f;
/// Of a bar that hides nothing.
constexpr float leastGain = 0.3f;
/// A bar gets this much of the credit for the loose ones that it keeps from falling.
constexpr float leaningShare = 0.4f;

bool Covers(const Bar& upper, const Bar& lower, Vec2 place) {
  return upper.line.layer > lower.line.layer && upper.line.DistanceTo(place) < upper.width / 2;
}

/// About a bar's width apart, from end to end.
std::vector<Vec2> PlacesAlong(const Bar& bar) {
  const int steps = std::max(1, static_cast<int>(bar.line.Length() / bar.width));
  std::vector<Vec2> places;
  for (int i = 0; i <= steps; ++i)
    places.push_back(bar.line.At(static_cast<float>(i) / static_cast<float>(steps)));
  return places;
}

bool IsInSight(const Bar& bar, const std::vector<Bar>& all) {
  return std::ranges::any_of(PlacesAlong(bar), [&](Vec2 place) {
    return std::ranges::none_of(all, [&](const Bar& other) { return Covers(other, bar, place); });
  });
}

}  // namespace

Tactics::Tactics(const std::vector<Bar>& outlines, const std::vector<BoardView::Screw>& free) {
  for (const Bar& outline : outlines) {
    const auto screws = std::ranges::count(free, outline.id, &BoardView::Screw::bar);
    if (screws > 0 || IsInSight(outline, outlines)) bars.push_back({outline, static_cast<float>(screws)});
  }
  for (Judged& bar : bars) {
    const auto places = PlacesAlong(bar.outline);
    for (std::size_t i = 0; i < places.size(); ++i)
      GuessAt(bar, places[i], i == 0 || i + 1 == places.size() ? atAnEnd : alongTheWay);
  }
}

float Tactics::WorthOfLoosening(std::uint64_t id) const {
  const Judged& bar = *std::ranges::find(bars, id, [](const Judged& any) { return any.outline.id; });
  const BarData& line = bar.outline.line;
  float gain = leastGain + bar.hides;
  for (const Judged& other : bars) {
    if (&other == &bar || other.outline.line.layer != line.layer || other.screwsInSight > 1) continue;
    if (line.DistanceTo(other.outline.line) < bar.outline.width * 1.03f) gain += leaningShare * other.hides;
  }
  return gain / std::pow(bar.screwsInSight + hiddenWork * bar.screwsGuessed, singleMindedness);
}

void Tactics::GuessAt(Judged& bar, Vec2 place, float likelihood) {
  const auto covers = [&](const Judged& other) { return Covers(other.outline, bar.outline, place); };
  const auto depth = static_cast<float>(std::ranges::count_if(bars, covers));
  if (depth == 0) return;
  bar.screwsGuessed += likelihood;
  for (Judged& other : bars) {
    if (covers(other)) other.hides += likelihood / (depth * depth);
  }
}

}  // namespace playtest
