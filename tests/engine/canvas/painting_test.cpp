/*
 * Builds small canvases and checks what they paint and how their layouts place children. The
 * painting tests collect a draw list and look at its covered area, colours, texture coordinates,
 * batches and clips, all in pixels. The layout tests read sizes and positions in units, after a
 * frame or after a rebuild on demand. At the fixture's half scale, a box of 400 by 40 units paints
 * 200 by 20 pixels.
 */
#include "canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/shine.h"
#include "engine/canvas/text/text.h"
#include "engine/render/draw_list.h"
#include "engine/tween/canvas_tweens.h"
#include "support/near.h"

namespace {

using Painting = CanvasFixture;
using Layouts = CanvasFixture;

DrawList Painted() {
  DrawList list;
  Canvases::Paint(list);
  return list;
}

/// In square pixels; overlaps count twice.
float PaintedArea() {
  const DrawList list = Painted();
  float area = 0;
  for (std::size_t i = 0; i < list.indices.size(); i += 3) {
    const auto corner = [&](int n) { return Vec3(list.vertices[list.indices[i + n]].position, 0); };
    // Half the length of the cross product of two sides is the triangle's area, whichever way it
    // winds.
    area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
  }
  return area;
}

std::shared_ptr<Sprite> Square(const std::string& slice = "") {
  return Sprite::FromSvg(R"(<svg width="100" height="100" data-slice=")" + slice +
                         R"("><rect width="100" height="100"/></svg>)");
}

TEST_F(Painting, TheRootFollowsTheScreen) {
  auto& corner = root.AddChild("corner");
  corner.Place({1, 1}, {-100, -100}, {});
  // 100 units in from the top right corner are 50 pixels at half scale. On the larger screen the
  // scale is 1, so they become 100.
  EXPECT_THAT(corner.Position(), Near(Vec3(490, 950, 0)));
  Screen::SetSize({1080, 2400});
  RunFrames();
  EXPECT_THAT(corner.Position(), Near(Vec3(980, 2300, 0)));
}

TEST_F(Painting, ImagesCoverWhatTheirModeSays) {
  // The share is the part of the box's 4,000 square pixels that must be covered. Keeping its
  // aspect, a square fits 40 by 40 units into 400 by 40, which is a tenth. Borders of 45 units do
  // not fit into a height of 40 and have to shrink, since overlapping pieces would count twice.
  const struct {
    const char* name;
    std::function<void(Image&)> set;
    float share;
  } cases[] = {
      {"border wider than the image", [](Image& i) { i.sprite = Square("45 45 45 45"); }, 1},
      {"aspect", [](Image& i) { i.preserveAspect = true; }, 0.1f},
      {"scrolled", [](Image& i) { i.textureOffset = {-0.3f, 1.6f}; }, 1},
      {"bar", [](Image& i) { i.mode = Image::Mode::Filled; }, 0.375f},
      {"sliced bar", [](Image& i) { i.sprite = Square("9 9 9 9"), i.mode = Image::Mode::Filled; }, 0.375f},
      {"radial", [](Image& i) { i.mode = Image::Mode::Filled, i.fill = Image::Fill::Clockwise; }, 0.375f},
  };
  for (const auto& [name, set, share] : cases) {
    Image& image = *Box(root, {400, 40}).Get<Image>();
    image.sprite = Square();
    // Set for every case, but it matters only to those in the Filled mode.
    image.fillAmount = 0.375f;
    set(image);
    EXPECT_NEAR(PaintedArea(), 200 * 20 * share, 1) << name;
    // Removed at once, or its area would be added to that of the next case.
    image.Object().DestroyNow();
  }
}

TEST_F(Painting, AGreyImageLosesItsTintToo) {
  Image& image = *Box(root, {100, 100}).Get<Image>();
  image.color = {1, 0, 0, 0.5f};
  image.grey = true;
  for (const auto& sprite : {std::shared_ptr<Sprite>(), Square(), Square("9 9 9 9")}) {
    image.sprite = sprite;
    // Pure red becomes 0.3 in all three channels and keeps its alpha, whether there is no sprite,
    // a plain one or a sliced one.
    EXPECT_EQ(Painted().vertices.at(0).color, (Color{0.3f, 0.3f, 0.3f, 0.5f}));
  }
}

TEST_F(Painting, ARawImageShowsItsPartOfItsOwnTexture) {
  auto& object = root.AddChild("raw");
  object.SetSize({200, 100});
  auto& image = object.Add<RawImage>();
  image.texture = std::make_shared<Texture>();
  image.uvRect = {{-0.5f, 0}, {1.5f, 0.25f}};

  const DrawList list = Painted();
  EXPECT_EQ(list.batches.at(0).texture, image.texture);
  ASSERT_EQ(list.vertices.size(), 4);
  for (const auto& vertex : list.vertices) {
    const Vec2 corner = vertex.position - center;
    EXPECT_THAT(glm::abs(corner), Near(Vec2(50, 25)));
    // Texture coordinates run downwards: the lower edge of the part, 0, is painted as 1, and the
    // upper edge, 0.25, as 0.75.
    EXPECT_THAT(vertex.uv, Near(Vec2(corner.x < 0 ? -0.5f : 1.5f, corner.y < 0 ? 1 : 0.75f)));
  }
}

TEST_F(Painting, SpritesTextAndColourShareADrawCallUntilAMaskCuts) {
  auto& panel = Box(root, {400, 400});
  Box(panel, {100, 100}).Get<Image>()->sprite = Square();
  panel.AddChild("label").Add<Text>().text = "<b>Aя</b>简";
  // A box without a sprite, a sprite, and bold and plain glyphs of several scripts must all fit
  // into one batch.
  EXPECT_EQ(Painted().batches.size(), 1);

  panel.Add<RectMask>();
  auto& hidden = panel.AddChild("hidden");
  // 600 units up is 300 pixels, well outside the panel's 100, so this text must not count as
  // shown.
  hidden.SetAnchoredPosition({0, 600});
  hidden.Add<Text>().text = "masked away";
  EXPECT_EQ(Painted().batches.at(0).clip, (Rect{center - 100.0f, center + 100.0f}));
  ASSERT_EQ(Canvases::ShownTexts().size(), 1);
  EXPECT_EQ(Canvases::ShownTexts()[0]->ShownText(), "Aя简");

  Tweens::Fade(panel.Add<CanvasGroup>(), 0.5f, 0.1f);
  Tweens::Fade(panel.Get<Image>(), 0.5f, 0.1f);
  RunFor(0.2);
  // The fades of the group and of the image multiply: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(Painted().vertices.at(0).color.a, 0.25f);
}

TEST_F(Painting, AShineCrossesItsImageOnce) {
  auto& box = Box(root, {200, 200});
  box.Get<Image>()->sprite = Square();
  box.Add<Shine>().Play();
  RunFor(0.3);
  // The shine paints part of the image a second time, so the area exceeds the image's 10,000 by
  // about 2,775 while it crosses and returns to 10,000 afterwards.
  EXPECT_NEAR(PaintedArea(), 100 * 100 * (2 - 0.85 * 0.85), 50);
  RunFor(0.4);
  EXPECT_NEAR(PaintedArea(), 100 * 100, 1);
}

TEST_F(Painting, AnEffectMovesGlyphsWithoutPilingUp) {
  struct Nudge : TextEffect {
    void MoveGlyphs(const Text&, std::vector<PlacedGlyph>& glyphs) override { glyphs[0].position.x += 20; }
  };
  auto& label = root.AddChild("label");
  label.Add<Text>().text = "A";
  const Vec2 before = Painted().vertices.at(0).position;
  label.Add<Nudge>();
  // The extra painting is the point: if the shift were applied to glyphs already moved, the next
  // one would be 20 pixels off instead of 10.
  Painted();
  EXPECT_THAT(Painted().vertices.at(0).position, Near(before + Vec2(10, 0)));
}

TEST_F(Layouts, ARowSkipsHiddenChildrenAndSharesOutSpareRoom) {
  auto& row = Box(root, {600, 100});
  auto& layout = row.Add<HorizontalLayout>();
  layout.spacing = 20;
  layout.childAlignment = Anchor::Right;
  layout.padding = Insets::All(10);
  auto& first = Box(row, {100, 40});
  Box(row, {100, 40}).SetActive(false);
  auto& last = Box(row, {60, 40});
  RunFrames();
  // Inside the padding the right edge is at 290, so the last box is centred at 260. A gap of 20
  // puts the first one's right edge at 210 and its centre at 160; the hidden box takes neither
  // width nor gap.
  EXPECT_THAT(first.LocalPosition(), Near(Vec3(160, 0, 0)));
  EXPECT_THAT(last.LocalPosition(), Near(Vec3(260, 0, 0)));

  layout.controlWidth = true;
  first.Add<LayoutElement>().preferredWidth = 100;
  last.Add<LayoutElement>().flexibleWidth = 1;
  Layout::RebuildNow(row);
  // Of the 580 units inside the padding, 100 go to the first box and 20 to the gap; the flexible
  // one gets the remaining 460.
  EXPECT_THAT(last.Size(), Near(Vec2(460, 40)));
}

TEST_F(Layouts, APanelGrowsAroundWrappedTextAndAGridInOneFrame) {
  auto& panel = Box(root, {250, 0});
  panel.Add<VerticalLayout>().expandWidth = true;
  panel.Get<VerticalLayout>()->controlHeight = true;
  panel.Add<ContentSizeFitter>().fitHeight = true;
  auto& label = panel.AddChild("label").Add<Text>();
  label.text = "Withdraw Withdraw";
  auto& grid = panel.AddChild("grid");
  grid.Add<GridLayout>().spacing = {10, 10};
  for (int i = 0; i < 3; ++i) Box(grid, {});
  RunFrames();
  // The text wraps into two lines at size 40. Two cells fit side by side in the 250 units, so
  // three make two rows, 210 high with the gap.
  EXPECT_NEAR(panel.Size().y, 2 * 40 * Font::lineHeight + 210, 0.01);
  EXPECT_THAT(grid.Child(2).WorldRect().min, Near(panel.WorldRect().min));

  // The panel must shrink within one frame as well, once the text fits on a single line.
  label.text = "Short";
  RunFrames();
  EXPECT_NEAR(panel.Size().y, 40 * Font::lineHeight + 210, 0.01);
}

}  // namespace
