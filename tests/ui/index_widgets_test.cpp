/*
 * Writes indices to components that pick a child, sprite, colour, pivot, position or texture, and
 * checks what is then shown. Indices out of range recur throughout, as these components hold them
 * to their list instead of failing. Flip books, which step by time instead of by a written index,
 * are sampled after simulated spans. The fixture shares one image box and three named sprites.
 */
#include <algorithm>

#include "engine/canvas/text/text.h"
#include "ui/effects/ui_image_gray.h"
#include "ui/frames/bhv_atlas_animate.h"
#include "ui/frames/do_frame_ani.h"
#include "ui/frames/ui_frame_animate.h"
#include "ui/index/bhv_sprite_index.h"
#include "ui/index/ui_atlas_frame.h"
#include "ui/index/ui_color_index.h"
#include "ui/index/ui_pose_index.h"
#include "ui/index/ui_switch_child.h"
#include "ui/index/ui_toggle.h"
#include "ui_fixture.h"

namespace {

using namespace OrvixUI;
using namespace OrvixBehaviour;

constexpr Color red{1, 0, 0}, blue{0, 0, 1};

struct IndexWidgets : UiFixture {
  // The sizes differ so that the size of a box tells which sprite it took.
  std::vector<std::shared_ptr<Sprite>> sprites{Square(10, "n0"), Square(20, "n1"), Square(30, "n2")};
  std::shared_ptr<SpriteCollection> atlas = std::make_shared<SpriteCollection>(SpriteCollection{sprites});
  SceneObject& box = Box(root, {100, 100}, {0, 400});
  Image& image = *box.Get<Image>();
};

TEST_F(IndexWidgets, SwitchClampsAndRedrawsByItsMode) {
  using enum UISwitchChild::MODE;
  struct Case {
    UISwitchChild::MODE mode;
    bool reverse;
    int written, stored;
    const char* shown;
  };
  auto& row = Row(3);
  auto& widget = row.Add<UISwitchChild>();
  // The upper limit depends on the mode. Selecting one of three children holds 7 to the last
  // index, 2, while a count may reach 3. Reversed, a count of 1 shows the last child instead of
  // the first, and hiding 1 takes away the first.
  for (const Case& c : {Case{SELECT_ONE, false, 7, 2, "001"},
                        {SELECT_ONE, false, -1, 0, "100"},
                        {DISPLAY_COUNT, false, 7, 3, "111"},
                        {DISPLAY_COUNT, true, 1, 1, "001"},
                        {HIDE_COUNT, false, 1, 1, "011"}}) {
    widget.mode = c.mode;
    widget.isReverse = c.reverse;
    widget.SetIndex(c.written);
    EXPECT_EQ(widget.index(), c.stored);
    EXPECT_EQ(Shown(row), c.shown);
  }
  // The index is still 1 from the last case, and as that case hides the first child, the first one
  // shown is the same child.
  EXPECT_EQ(widget.GetCurrentChild(), row.Child(1));
  EXPECT_EQ(widget.GetActiveChild(), row.Child(1));
  // A position too far along is held to the last child.
  EXPECT_EQ(widget.GetChildPosition(99), row.Child(2).Position());
}

TEST_F(IndexWidgets, SwitchDrivesFramesAndColours) {
  auto& row = Row(2);
  auto& frames = row.Child(0).Add<UIFrameIndex>();
  // Index 0 meets the null entry and leaves the image as it was; index 1 then sets the sprite and
  // resizes the child to 20.
  frames.sprites = {nullptr, sprites[1]};
  row.Child(1).Add<UIColorIndex>().colors = {red, blue};
  auto& widget = row.Add<UISwitchChild>();
  widget.action = UISwitchChild::ACTION::FRAME_INDEX;
  widget.SetIndex(0);
  widget.SetIndex(1);
  EXPECT_EQ(frames.GetImage()->sprite, sprites[1]) << "a null entry keeps the picture";
  EXPECT_EQ(row.Child(0).Size(), Vec2(20));
  widget.action = UISwitchChild::ACTION::COLOR_INDEX;
  // The index was 1 already. Writing it again must still pass it on, since the action has changed
  // in between.
  widget.SetIndex(1);
  EXPECT_EQ(row.Child(1).Get<Image>()->color, blue);
}

TEST_F(IndexWidgets, ColoursReachOutlinesAndEvents) {
  auto& label = box.AddChild("label").Add<Text>();
  auto& widget = box.Add<UIColorIndex>();
  widget.colors = {red, blue};
  widget.type = UIColorIndex::TYPE::Shadow;
  widget.forEachChild = true;
  // Held to the last colour, 1. The outline belongs to a child, which is reached because of
  // forEachChild.
  widget.SetIndex(5);
  EXPECT_EQ(label.outlineColor, blue);

  std::vector<Color> raised;
  widget.type = UIColorIndex::TYPE::Event;
  widget.colorEvent.Add({}, [&](Color color) { raised.push_back(color); });
  widget.SetIndex(1);
  EXPECT_EQ(raised, std::vector{blue});
  // In this mode the colour goes to the listeners alone, and the image keeps its own.
  EXPECT_EQ(image.color, Color{});
}

TEST_F(IndexWidgets, PositionWaitsForTheWakeAndGreySparesItsExceptions) {
  box.SetActive(false);
  auto& position = box.Add<UIPositionIndex>();
  position.postions = {{1, 0, 0}, {2, 0, 0}};
  auto& grey = box.Add<UIImageGray>();
  // More than the ten that an earlier version stopped at.
  for (int i = 0; i < 11; ++i) grey.exitGrayArr.push_back(Box(box, {}).Get<Image>());
  // Written while the object sleeps, this moves nothing, and waking does not make up for it: x
  // stays 0 until the same index is written again.
  position.SetIndex(1);
  box.SetActive(true);
  EXPECT_EQ(box.LocalPosition().x, 0);
  position.SetIndex(1);
  EXPECT_EQ(box.LocalPosition().x, 2);
  grey.SetIsGray(true);
  EXPECT_TRUE(image.grey);
  EXPECT_FALSE(std::ranges::any_of(grey.exitGrayArr, [](const Ref<Image>& spared) { return spared->grey; }));
}

TEST_F(IndexWidgets, APivotShiftsTheRectangleAboutItsPlace) {
  auto& pivot = box.Add<UIPivotIndex>();
  pivot.SetIndex(3);
  EXPECT_EQ(box.Pivot(), Vec2(0.5f)) << "nothing to choose from";

  pivot.pivots = {{1, 1}, {0, 0}};
  // 3 is held to the last entry, the pivot (0, 0). The lower left corner then lies on the box's
  // place, 400 canvas units or 200 pixels above the centre.
  pivot.SetIndex(3);
  EXPECT_EQ(pivot.index(), 1);
  EXPECT_THAT(box.WorldRect().min, Near(center + Vec2(0, 200)));
}

TEST_F(IndexWidgets, ATextureIsChosenForAllThatShareTheMaterial) {
  const auto shared = std::make_shared<Material>();
  const auto texture = std::make_shared<Texture>();
  SceneObject& object = SceneObject::Create("surface");
  object.Add<SpriteRenderer>().material = shared;
  auto& picker =
      object.Add<BhvTextureIndex>([&](BhvTextureIndex& made) { made.textures = {texture, nullptr}; });
  EXPECT_FALSE(shared->texture) << "nothing is applied at the wake";

  // -1 is held to the first entry and sets the texture. 9 is held to the last, which is null and
  // leaves the texture in place. The change shows in the shared material itself, not in a copy.
  for (const int index : {-1, 9}) {
    picker.SetIndex(index);
    EXPECT_EQ(shared->texture, texture) << index;
  }
}

TEST_F(IndexWidgets, AtlasFrameFindsNamesAndKeepsOrClearsForMissingOnes) {
  auto& frame = box.Add<UIAtlasFrame>();
  frame.atlas = atlas;
  // The star stands for the index: 2 gives "n2", whose sprite is 30 wide.
  frame.atlasNameTemplate = "n*";
  frame.SetIndex(2);
  EXPECT_EQ(box.Size(), Vec2(30));
  frame.defaultSprite = sprites[0];
  // No sprite has this name. As a default is set, the picture stays as it was, and the index falls
  // back to 0.
  frame.SetFrameName("lost");
  EXPECT_EQ(image.sprite, sprites[2]);
  EXPECT_EQ(frame.index(), 0);
  frame.defaultSprite = nullptr;
  // The index is held to 99999 before it goes into the name. There is no such sprite and no
  // default now, so the image is cleared.
  frame.SetIndex(123456);
  EXPECT_EQ(frame.frameName(), "n99999");
  EXPECT_FALSE(image.sprite);
}

TEST_F(IndexWidgets, ToggleCyclesWithClicks) {
  auto& toggle = box.Add<UIToggle>();
  toggle.mark = Box(box, {}).Get<Image>();
  toggle.handle = Box(box, {}).Get<Image>();
  for (const float x : {0, 10, 20}) toggle.handleStates.push_back({.position = {x, 0, 0}});
  // The third click wraps from the last state to 0, the only state in which the mark is hidden.
  for (const int state : {1, 2, 0}) {
    Tap(box);
    EXPECT_EQ(toggle.handle->Object().LocalPosition().x, state * 10);
    EXPECT_EQ(toggle.mark->Object().IsActive(), state > 0);
  }
}

TEST_F(IndexWidgets, FlipBooksStepInTime) {
  auto& book = box.Add<UIFrameAnimate>();
  // Each picture of "run" stands for 0.19 s. At 0.25 s the second is up, and at 0.5 s two steps
  // have passed and the book is back at the first.
  book.aniDataList = {{"idle", {sprites[0]}}, {"run", {sprites[1], sprites[2]}, 0.19f}};
  book.SetAnimation("run");
  auto& flipped = Box(root, {}).Add<UIFrameIndex>();
  flipped.sprites = sprites;
  flipped.Object().Add<DoFrameAni>();
  auto& renderer = SceneObject::Create("sprite").Add<SpriteRenderer>();
  auto& clips = renderer.Object().Add<BhvAtlasAnimate>();
  clips.atlas = atlas;
  clips.AddAnimation("once", {"n0", "n2"}, 0.4f, false);
  // A name can be taken only once. The clip added first stays, as its last picture, "n2", shows
  // below.
  EXPECT_ANY_THROW(clips.AddAnimation("once", {"n1"}, 1, true));
  clips.Play("once");

  RunFor(0.25);
  EXPECT_EQ(image.sprite, sprites[2]);
  EXPECT_EQ(flipped.index(), 1);
  RunFor(0.25);
  EXPECT_EQ(image.sprite, sprites[1]);
  EXPECT_EQ(flipped.index(), 0);
  EXPECT_EQ(renderer.sprite, sprites[2]);
  // A clip that does not loop stops and leaves its last picture up.
  EXPECT_FALSE(clips.isPlaying);

  // Unlike the texture picker, this one applies index 0 as soon as it is added.
  renderer.Object().Add<BhvSpriteIndex>([&](BhvSpriteIndex& picker) { picker.sprites = sprites; });
  EXPECT_EQ(renderer.sprite, sprites[0]);
}

}  // namespace
