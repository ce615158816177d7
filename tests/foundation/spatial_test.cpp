#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/world_list.h"
#include "engine/scene/scene_object.h"
#include "foundation/spatial/grid_system_2d.h"
#include "foundation/spatial/math3d.h"
#include "foundation/spatial/quad_tree.h"
#include "support/frames.h"
#include "support/near.h"

namespace {

struct Dot : QuadTree::IQuadTreeBody {
  Vec2 Position() const override { return at; }
  Vec2 at;
};

Vec2 RandomPoint() { return {Random::Range(0.0f, 100.0f), Random::Range(0.0f, 100.0f)}; }

TEST(QuadTree, QueriesHoldAllThatBruteForceFindsAndLittleMore) {
  QuadTree tree({{0, 0}, {100, 100}});
  std::vector<Dot> dots(600);
  for (int round = 0; round < 30; ++round) {
    tree.Clear();
    for (Dot& dot : dots) {
      dot.at = RandomPoint();
      tree.AddBody(&dot);
    }
    const Vec2 centre = RandomPoint();
    const float reach = Random::Range(1.0f, 15.0f);
    const Rect box{centre - reach, centre + reach};
    const QuadTree::Bodies inCircle = tree.GetBodies(centre, reach), inBox = tree.GetBodies(box);
    for (Dot& dot : dots) {
      EXPECT_TRUE(glm::distance(dot.at, centre) > reach || std::ranges::count(inCircle, &dot) == 1);
      EXPECT_TRUE(!box.Contains(dot.at) || std::ranges::count(inBox, &dot) == 1);
    }
    EXPECT_LT(std::max(inCircle.size(), inBox.size()), dots.size() / 3);
  }
}

TEST(QuadTree, SplitsAtTheSeventhBodyButNotBeyondItsDepth) {
  QuadTree tree({{0, 0}, {64, 64}});
  std::vector<Dot> dots(20);
  for (Dot& dot : dots) {
    EXPECT_EQ(tree.GetQuadrant({}) != nullptr, &dot - dots.data() >= 7);
    tree.AddBody(&dot);
  }
  EXPECT_EQ(tree.GetBodies(Vec2(0.9f, 0.9f), 0).size(), 20u);
  EXPECT_EQ(tree.GetBodies(Vec2(1.1f, 0.9f), 0).size(), 0u);
}

TEST(GridSystem2D, MapsTheWorldToCellsAndIgnoresWhatIsOutside) {
  auto grid = GridSystem2D<GridObject<int>>::HorizontalGrid(3, 2, 2, {});
  std::vector<glm::ivec2> written;
  grid.OnValueChangeEvent.Add({}, [&](int x, int y, const auto&) { written.emplace_back(x, y); });
  GridObject<int> cell(grid, 1, 1);
  cell.SetValue(7);
  for (const Vec3 point : {Vec3(3.9f, 7, -0.1f), Vec3(3.9f, 7, 2)}) grid.SetValue(point, cell);
  EXPECT_THAT(written, testing::ElementsAre(glm::ivec2(1, 1)));
  EXPECT_EQ(grid.GetValue(1, 1).GetValue(), 7);
  EXPECT_EQ(grid.GetValue(1, -1).GetValue(), 0);
  EXPECT_THAT(grid.GetWorldPositionCenter(1, 1), Near(Vec3(3, 0, 3)));

  // Far beyond what an int counts, or no number: outside, on the side where the point lies.
  const float far = 1e10f, nan = std::numeric_limits<float>::quiet_NaN();
  for (const Vec3 point : {Vec3(far, 0, 1), Vec3(-far, 0, 1), Vec3(1, 0, nan)}) grid.SetValue(point, cell);
  EXPECT_EQ(written.size(), 1u);
  EXPECT_EQ(grid.GetXY(Vec3(far, 0, -far)),
            glm::ivec2(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()));
}

TEST(GridSystem2D, ItsDebugDrawingIsSeenAndItsLinesExpire) {
  const auto& camera = SceneObject::Create("Camera").Add<Camera>();
  const auto quadsSeen = [&] {
    std::size_t count = 0;
    for (const auto& batch : camera.See().Batches()) count += batch.instances.size();
    return count;
  };
  GridSystem2D<int>::VerticalGrid(2, 1, 1, {0, 0, 5}, true);
  constexpr std::size_t glyphs = 6, lines = 6;
  RunFor(99);
  EXPECT_EQ(quadsSeen(), glyphs + lines);
  RunFor(2);
  EXPECT_EQ(quadsSeen(), glyphs);
}

TEST(Math3d, FindsPointsWorkedOutByHand) {
  using namespace OrvixUtils::Math3d;
  const Vec3 origin, east(1, 0, 0);
  const std::pair<Vec3, Vec3> cases[] = {
      {Vec3(SquareToCircle({1, 1}), 0), {0.7071f, 0.7071f, 0}},
      {RotateRound({2, 0, 0}, east, {0, 0, 3}, 90), {1, 1, 0}},
      {LineLineIntersectionPoint(origin, {2, 2, 9}, {0, 2, 0}, {2, 0, 0}), {1, 1, 0}},
      {LineLineIntersectionPoint({1, -1, 0}, {1, 1, 0}, {0, 0.1f, 0}, {3, 0.1f, 0}), {1, 0.1f, 0}},
      {LineLineIntersectionPoint(origin, {1, 1, 0}, {2, 0, 0}, {3, -1, 0}), origin},
      {LineLineIntersectionPoint(east, {2, 1, 0}, {2, 0, 0}, {3, 1, 0}), origin},
      {GetNormalPointOnLine({5, 2, 0}, origin, east), {5, 0, 0}},
      {ProjectPointOnLineSegment(origin, east, {5, 2, 0}), east},
      {ProjectPointOnLineSegment(origin, east, {0.5f, 2, 0}), {0.5f, 0, 0}},
      {ProjectPointOnLineSegment(east, east, {5, 2, 0}), east},
  };
  for (const auto& [actual, expected] : cases) EXPECT_THAT(actual, Near(expected));
}

}  // namespace
