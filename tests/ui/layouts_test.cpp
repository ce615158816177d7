/*
 * Arranges groups of children by several layouts and compares positions and visibility with values
 * worked out by hand. Canvas layouts are tested on rows of images, world layouts on groups of
 * empty cells. Some layouts act when called, others only on the next frame, which is why certain
 * tests run a frame before they look. Surplus children are hidden rather than destroyed, so a
 * string of ones and zeros tells how many a layout uses.
 */
#include "engine/scene/heading.h"
#include "ui/layout/bhv_3d_shape_layout.h"
#include "ui/layout/bhv_hex_layout.h"
#include "ui/layout/bhv_line_layout.h"
#include "ui/layout/circle_layouts.h"
#include "ui/layout/screen_fitters.h"
#include "ui/layout/ui_circle_layout.h"
#include "ui/layout/ui_grid_pattern.h"
#include "ui/layout/ui_layout_fill.h"
#include "ui_fixture.h"

namespace {

using namespace OrvixUI;
using namespace OrvixBehaviour;
using testing::ElementsAre;

struct Layouts : UiFixture {
  static SceneObject& WorldGroup(int count) {
    SceneObject& group = SceneObject::Create("group");
    for (int i = 0; i < count; ++i) group.AddChild("cell");
    return group;
  }
};

TEST_F(Layouts, FillHidesTheSurplusAndClonesWhatIsMissing) {
  auto& row = Row(5);
  auto& fill = row.Add<UILayoutFill>([](UILayoutFill& made) { made.maxCount = 3; });
  // Hidden children count towards the 8, so three are added to the five. They are shown and carry
  // the first child's name, while the two hidden ones stay hidden.
  fill.FillChild(8);
  EXPECT_EQ(Shown(row), "11100111");
  EXPECT_EQ(row.Child(7).name, "0");
}

TEST_F(Layouts, CanvasCircleFollowsItsChildren) {
  auto& ring = Row(4);
  auto& circle = ring.Add<UICircleLayout>();
  circle.radius = 100;
  circle.lookAtToPivot = true;
  RunFrames();
  // Four children stand 90 degrees apart, counted anticlockwise from the top, so the second is on
  // the left.
  EXPECT_THAT(ring.Child(1).LocalPosition(), Near(Vec3(-100, 0, 0)));
  // The top child is turned half round so that it faces the centre.
  EXPECT_NEAR(ring.Child(0).Euler().z, 180, 0.01);
  // Hidden children take no place: three are left at 120 degrees, which puts the second at -100
  // sin 120 = -86.603 and 100 cos 120 = -50.
  ring.Child(3).SetActive(false);
  RunFrames();
  EXPECT_THAT(ring.Child(1).LocalPosition(), Near(Vec3(-86.603f, -50, 0)));
}

TEST_F(Layouts, PatternsGiveCellsAroundTheCentre) {
  // Only a 1 makes a cell, and the comma at the end adds no row. The gap at the top right moves to
  // the bottom right, as the pattern is turned clockwise by 90 degrees.
  EXPECT_THAT(UIGridPattern::GetArrayPos("1x,11,", 90),
              ElementsAre(Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, -0.5f)));
  auto& grid = Row(1).Add<UIGridPattern>();
  // Six cells are needed, so the single child is cloned. The last one is one step of 70 right of
  // and below the centre.
  grid.LoadFromData("111,000,111");
  EXPECT_EQ(grid.Object().Child(5).LocalPosition(), Vec3(70, -70, 0));
  grid.LoadFromData("11");
  EXPECT_EQ(Shown(grid.Object()), "110000");
}

TEST_F(Layouts, FittersKeepClearOfTheScreensEnds) {
  auto& page = root.AddChild("page");
  page.Stretch();
  auto& area = page.Add<UISafeArea>();
  EXPECT_EQ(page.SizeDelta(), Vec2(0));
  Screen::SetSize({1080, 2400});
  area.UpdateContent();
  EXPECT_EQ(Vec4(page.OffsetMin(), page.OffsetMax()), Vec4(0, 34, 0, -52));

  // The anchors are shares of the height of 2400: 300 / 2400 = 0.125 from below and 1 - 600 / 2400
  // = 0.75 from above.
  Screen::SetDevice({.unsafeTop = 600, .unsafeBottom = 300});
  page.Add<FitDropWater>();
  RunFrames();
  EXPECT_EQ(Vec4(page.AnchorMin(), page.AnchorMax()), Vec4(0, 0.125f, 1, 0.75f));
}

TEST_F(Layouts, CirclesAndLinesInTheWorld) {
  auto &ring = WorldGroup(4), &flat = WorldGroup(4), &line = WorldGroup(5);
  ring.Add<BhvCircleLayout>().radius = 2;
  flat.Add<BhvCircle2D>().lookAtToPivot = true;
  line.Add<BhvLineLayout>().SetCount(4);
  RunFrames();
  EXPECT_THAT(ring.Child(1).Position(), Near(Vec3(2, 0, 0)));
  EXPECT_THAT(flat.Child(1).Position(), Near(Vec3(0, 0, 5)));
  EXPECT_THAT(Heading::Forward(flat.Child(2)), Near(Vec3(-1, 0, 0)));
  EXPECT_EQ(line.Child(0).Position().x, -1.75f);
  line.Get<BhvLineLayout>()->SetCount(3);
  // Three cells one unit apart about the middle stand at -1, 0 and 1.
  EXPECT_EQ(line.Child(2).Position().x, 1);
  EXPECT_EQ(Shown(line), "11100");
}

TEST_F(Layouts, HexCellsFillTheirRingsFromTheTop) {
  auto& group = WorldGroup(8);
  group.Add<BhvHexLayout>().UpdateLayout();
  // A middle cell and one ring make 7 places, so the eighth cell is hidden.
  EXPECT_EQ(Shown(group), "11111110");
  EXPECT_THAT(group.Child(0).Position(), Near(Vec3(0, 0, 1)));
  // The cells are counted from the top downwards: one, then two, then the middle.
  EXPECT_THAT(group.Child(3).Position(), Near(Vec3(0)));

  const auto [cells, size] = BhvHexLayout::GetHexLayoutPositions(8, 2);
  // The middle cell and two full rings: 1 + 6 + 12.
  ASSERT_EQ(cells.size(), 19u);
  for (int i = 0; i < 19; ++i) {
    // Neighbours are two sizes apart; the factor just below 2 allows for rounding.
    for (int j = 0; j < i; ++j) EXPECT_GT(glm::distance(cells[i], cells[j]), 1.999f * size);
  }
}

TEST_F(Layouts, StacksTakeAllTheirChildren) {
  using Stack = Bhv3DShapeLayout;
  // 10 is exactly 4 + 3 + 2 + 1. For 14 the 4 left over repeat the layer of 4. For 12 an extra
  // layer of 3 gives 13 places: the sum may exceed the count but never falls short here.
  const std::pair<int, std::vector<int>> cases[] = {
      {10, {4, 3, 2, 1}}, {14, {4, 4, 3, 2, 1}}, {12, {4, 3, 3, 2, 1}}, {0, {}}};
  for (const auto& [count, heights] : cases) EXPECT_EQ(Stack::GetTowerHeights(count, 4, 1), heights);
  // Children, the widest layer allowed, cells lost per layer, and the answer.
  const std::array<int, 4> bottoms[] = {
      {10, 9, 1, 4}, {11, 9, 1, 5}, {10, 3, 1, 3}, {10, 0, 1, 1}, {5, 9, 0, 5}};
  // A bottom of 4 holds 4 + 3 + 2 + 1 = 10, so 11 children need 5. The widest layer allowed caps
  // the answer, which still never drops below 1. With nothing lost per layer, all 5 fit in one.
  for (const auto& [count, widest, offset, bottom] : bottoms)
    EXPECT_EQ(Stack::GetFitTowerBottomCount(count, widest, offset, 1), bottom) << count << " " << widest;

  auto& stack = WorldGroup(6).Add<Stack>();
  stack.cellSize = {1, 2, 3};
  // Sized by itself, the bottom layer for six children is 3, as 3 + 2 + 1 = 6. The fourth child
  // thus opens the second layer, one cell height of 2 up in a heap or tower. The tower's layer is
  // spun by 90 degrees, so its offset lies along z instead of x.
  stack.towerInfo = {.bottomCount = 9, .offsetCount = 1, .offsetTowerSpin = 90, .autoSize = true};
  for (const auto& [shape, fourth] : {std::pair{Stack::Shape::Heap, Vec3(-0.5f, 2, 0)},
                                      {Stack::Shape::Plane, Vec3(-0.75f, 0, 0)},
                                      {Stack::Shape::Tower, Vec3(0, 2, -0.25f)}}) {
    stack.shape = shape;
    stack.OnValidate();
    EXPECT_THAT(stack.Object().Child(3).Position(), Near(fourth));
  }

  // A tower of a single layer size repeats it rather than leave children out of it.
  EXPECT_EQ(Stack::GetTowerHeights(6, 4, 4), (std::vector{4, 4}));
  // Losing 4 cells per layer leaves nothing for a second layer of its own size, the case in which
  // the heights above repeat the 4.
  stack.towerInfo = {.bottomCount = 4, .offsetCount = 4};
  stack.OnValidate();
  // The bound is loose and meant for children thrown far off. A position that is no number fails
  // the comparison as well.
  for (const auto& child : stack.Object().Children())
    EXPECT_LT(glm::length(child->Position()), 10) << child->name;
}

}  // namespace
