/*
 * Sets up bars under one canvas root, gives them a progress or count, lets simulated frames pass
 * and reads the resulting size, fill, colour or place. Bars that lag or blink move only as time
 * runs, so a check after one frame sees the start of a change and a check after some seconds its
 * end.
 */
#include <limits>

#include "ui/bars/lagging_bars.h"
#include "ui/bars/ui_amount_bar.h"
#include "ui/bars/ui_animate_bar.h"
#include "ui/bars/ui_heart_bar.h"
#include "ui/bars/ui_progress_amount.h"
#include "ui/bars/ui_slider_pin.h"
#include "ui_fixture.h"

namespace {

using namespace OrvixUI;

constexpr Color red{1, 0, 0}, green{0, 1, 0};

struct Bars : UiFixture {
  Ref<Image> NewImage() { return Box(root, {100, 10}).Get<Image>(); }

  SceneObject& object = root.AddChild("bar");
};

TEST_F(Bars, SegmentsAreClampedAndWidenTheBar) {
  auto& bar = object.Add<UIAmountBar>();
  for (auto* row : {&bar.amountSwitchChild, &bar.indexSwitchChild}) {
    *row = Row(5).Add<UISwitchChild>();
    (*row)->mode = UISwitchChild::MODE::DISPLAY_COUNT;
  }
  bar.SetMaxCount(3);
  // A count of 5 against a maximum of 3 is held to 3, so two of the five segments in the row stay
  // hidden.
  bar.SetCurCount(5);
  EXPECT_EQ(object.Size().x, 220);
  EXPECT_EQ(Shown(bar.indexSwitchChild->Object()), "11100");
}

TEST_F(Bars, ALossOrGainLagsInItsColour) {
  auto& sliced = object.Add<UISliceLerpBar>([&](UISliceLerpBar& bar) {
    bar.mBar1 = NewImage()->Object().Add<UISlicedProgressBar>();
    bar.mBar2 = NewImage()->Object().Add<UISlicedProgressBar>();
    bar.decreaseColor = red;
  });
  auto& filled = object.Add<UIAmountLerpBar>([&](UIAmountLerpBar& bar) {
    bar.mColorBar1 = NewImage();
    bar.mColorBar2 = NewImage();
    bar.healColor = green;
    bar.startFillAnimate = true;
  });
  // One frame closes 1/30 of the gap. The loss goes from 1 towards 0.01, so the lagging bar stands
  // at 1 - 0.99/30 = 0.967 of its width of 256; the gain rises from 0 to 1/30.
  sliced.progress = 0.01f;
  RunFrames();
  EXPECT_NEAR(sliced.mBar1->Object().Size().x, 256 * 0.967, 0.01);
  EXPECT_EQ(sliced.mBar1->Object().Get<Image>()->color, red);
  // At 0.01 the front bar would be 2.56 wide; 8 is the least it takes for a progress above zero.
  EXPECT_EQ(sliced.mBar2->Object().Size().x, 8);
  EXPECT_EQ(filled.mColorBar1->color, green);
  EXPECT_NEAR(filled.mColorBar2->fillAmount, 1 / 30.0, 1e-4);
}

TEST_F(Bars, HealthBlinksInDangerAndCalmsDown) {
  auto& bar = object.Add<UIProgressAmount>();
  bar.imageBg = NewImage();
  bar.imageTop = NewImage();
  bar.colorDanger = red;
  bar.progress = 0.1f;
  // The samples fall at 0.25, 0.5 and 0.75 s, so red peaks and fades once in each half second.
  for (const float redness : {1, 0, 1}) {
    RunFor(0.25);
    EXPECT_NEAR(bar.imageBg->color.r, redness, 1e-3);
  }
  bar.progress = 0.5f;
  RunFor(2);
  EXPECT_NEAR(bar.imageBg->color.r, 0, 1e-3);
  EXPECT_EQ(bar.imageTop->fillAmount, 0.5f);
}

TEST_F(Bars, HeartsShareTheProgress) {
  auto& row = Row(4);
  for (const auto& heart : row.Children()) Box(*heart, {});
  // Half of three hearts is 1.5 hearts, which gives fills of 1, 0.5 and 0. The fourth child lies
  // beyond the heart count and is hidden.
  row.Add<UIHeartBar>().SetProgress(0.5f);
  RunFrames();
  EXPECT_EQ(Shown(row), "1110");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(row.Child(i).Child(0).Get<Image>()->fillAmount, 1 - i * 0.5f);
}

TEST_F(Bars, AProgressThatIsNoNumberShowsNoneAndTheNextOneShowsAgain) {
  const float none = std::numeric_limits<float>::quiet_NaN();
  auto& sliced = NewImage()->Object().Add<UISlicedProgressBar>();
  auto& lagging = object.Add<UIAmountLerpBar>([&](UIAmountLerpBar& bar) {
    bar.mColorBar1 = NewImage();
    bar.mColorBar2 = NewImage();
  });
  auto& health = object.Add<UIProgressAmount>([&](UIProgressAmount& bar) {
    bar.imageBg = NewImage();
    bar.imageTop = NewImage();
  });
  auto& hearts = Row(1);
  Box(hearts.Child(0), {});
  auto& heart = hearts.Add<UIHeartBar>();
  // With a single heart its fill equals the whole progress.
  heart.maxCount = 1;
  auto& textured = object.Add<UIAnimateBar>([&](UIAnimateBar& bar) { bar.m_barUI = object.Add<RawImage>(); });
  const auto set = [&](float progress) {
    sliced.SetProgress(progress);
    lagging.progress = health.progress = progress;
    heart.SetProgress(progress);
    textured.SetFillAmount(progress);
  };
  set(none);
  RunFrames();
  EXPECT_EQ(sliced.Object().Size().x, 0);
  // The bad value counts as 0, and one frame has only begun the way down from 1, hence the wide
  // tolerance.
  EXPECT_NEAR(lagging.mColorBar1->fillAmount, 1, 0.05) << "a loss from full";
  EXPECT_EQ(lagging.mColorBar2->fillAmount, 0);
  EXPECT_EQ(health.imageTop->fillAmount, 0);
  EXPECT_EQ(hearts.Child(0).Child(0).Get<Image>()->fillAmount, 0);
  EXPECT_EQ(textured.m_barUI->Object().LocalScale().x, 0);
  set(0.5f);
  // Enough time for the lagging bar to settle. Had the bad value entered its stored fill, no later
  // step could bring it back to a number.
  RunFor(5);
  EXPECT_EQ(sliced.Object().Size().x, 128);
  EXPECT_NEAR(lagging.mColorBar1->fillAmount, 0.5f, 1e-3);
  EXPECT_EQ(health.imageTop->fillAmount, 0.5f);
  EXPECT_EQ(hearts.Child(0).Child(0).Get<Image>()->fillAmount, 0.5f);
  EXPECT_EQ(textured.m_barUI->Object().LocalScale().x, 0.5f);
}

TEST_F(Bars, TextureIsCutToTheFillAndThePinSitsAtItsEnd) {
  auto& bar = object.Add<UIAnimateBar>([&](UIAnimateBar& made) {
    made.m_barUI = object.Add<RawImage>();
    made.m_barUI->uvRect.max.x = 4;
    made.m_speed = 0.25f;
  });
  bar.SetFillAmount(0.5f);
  auto& slider = Box(root, {400, 10}).Add<Slider>();
  slider.fillRect = slider.Object().AddChild("fill");
  slider.direction = Slider::Direction::RightToLeft;
  slider.SetValue(0.25f);
  auto& pin = root.AddChild("pin");
  pin.Add<UISliderPin>().slider = slider;
  RunFrames(2);
  // Half of the texture's width of 4 leaves 2, and two frames shift the cut by 0.25 each, so it
  // runs from -0.5 to 1.5.
  EXPECT_EQ(bar.m_barUI->uvRect, (Rect{{-0.5f, 0}, {1.5f, 1}}));
  // The fill covers the right quarter of a slider 400 wide. Its end lies 300 from the left edge,
  // which is 100 right of the centre.
  EXPECT_THAT(pin.LocalPosition(), Near(Vec3(100, 0, 0)));
}

}  // namespace
