/*
 * Plays particles, fades, tweens and group animations on canvas objects and samples alpha, scale
 * or position at moments picked just before and after an expected change. Most tests use the
 * fixture's one box; those that run through a table make a new object for each case, so that no
 * earlier effect leaks into the next. Further tests feed spans that are not numbers and demand
 * that the effect still ends, because a busy flag left set would block later plays.
 */
#include <limits>

#include "engine/particles/particle_system.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"
#include "ui/animation/ui_button_tween.h"
#include "ui/animation/ui_game_win_amn.h"
#include "ui/animation/ui_group_animate.h"
#include "ui/effects/particle_item.h"
#include "ui/effects/scene_object_extension.h"
#include "ui/effects/ui_combo.h"
#include "ui/effects/ui_group_fade.h"
#include "ui/effects/ui_touch_ps.h"
#include "ui_fixture.h"

namespace {

struct Effects : UiFixture {
  SceneObject& box = Box(root, {100, 100});
};

TEST_F(Effects, AOneShotShowsEvenWhenItsPlayWakesIt) {
  // The item is added to a sleeping object, so PlayOnce has to wake it and start the particles in
  // one go.
  box.SetActive(false);
  auto& item = box.Add<UIParticleItem>();
  item.endType = E_ParticleItem::Disable;
  item.PlayOnce({10, 20, 0});
  RunFor(0.9);
  EXPECT_TRUE(box.IsActive() && box.Get<ParticleSystem>()->IsPlaying());
  // At 1.1 s the one-shot has run out, and the end type switches the object off again.
  RunFor(0.2);
  EXPECT_FALSE(box.IsActive());

  // This starts from the hidden state left by the one-shot. The object appears after 2 s and is
  // fully opaque by 2.4 s.
  SceneObjectExtension::DelayShow(box, 2);
  RunFor(1.9);
  EXPECT_FALSE(box.IsActive());
  RunFor(0.5);
  EXPECT_TRUE(box.IsActive());
  EXPECT_EQ(box.Get<CanvasGroup>()->alpha, 1);
}

TEST_F(Effects, GroupFadeRisesHoldsAndFalls) {
  auto& fade = box.Add<OrvixUI::UIGroupFade>();
  int ends = 0;
  fade.onFadeOut.Add({}, [&] { ++ends; });
  fade.StartFade(1, 1, 1);
  // The samples fall at 0.25, 1.5, 2.5 and 3.5 s: rise, hold, middle of the fall, and after the
  // end. The rise is eased: 3t² - 2t³ at t = 0.25 is 0.156, where a straight line would give 0.25.
  for (const auto& [seconds, alpha] : {std::pair{0.25, 0.156f}, {1.25, 1.0f}, {1.0, 0.5f}, {1.0, 0.0f}}) {
    RunFor(seconds);
    EXPECT_NEAR(box.Get<CanvasGroup>()->alpha, alpha, 0.06);
  }
  EXPECT_EQ(ends, 1);
}

TEST_F(Effects, GroupFadeLeavesOutASpanThatIsNoNumber) {
  auto& fade = box.Add<OrvixUI::UIGroupFade>();
  int ends = 0;
  fade.onFadeOut.Add({}, [&] { ++ends; });
  const float none = std::numeric_limits<float>::quiet_NaN();
  // Without a rise the group is opaque at once and holds for 1 s. Without a fall it drops straight
  // to 0, yet the end is still raised once.
  fade.StartFade(none, 1, none);
  RunFor(0.5);
  EXPECT_EQ(box.Get<CanvasGroup>()->alpha, 1);
  RunFor(1);
  EXPECT_EQ(box.Get<CanvasGroup>()->alpha, 0);
  EXPECT_EQ(ends, 1);
}

TEST_F(Effects, ComboShowsForDeedsWithinASecond) {
  auto& combo = root.Add<ComboCtrl>();
  combo.uiCombo = box.Add<UICombo>([&](UICombo& popup) {
    popup.uIFrameIndex = box.Add<OrvixUI::UIFrameIndex>();
    popup.psLight = box.AddChild("light").Add<CanvasParticles>();
  });
  // What counts is the pause since the last deed, not since the first: the third deed comes 1.6 s
  // after the first and still shows. The first deed has no predecessor, and 1.5 s is too long a
  // pause.
  for (const auto& [pause, shows] : {std::pair{0.0, false}, {0.8, true}, {0.8, true}, {1.5, false}}) {
    RunFor(pause);
    // The popup has to hide itself within the pause, otherwise the check after the deed would
    // prove nothing.
    EXPECT_FALSE(box.IsActive());
    ComboCtrl::I->Synthesis();
    EXPECT_EQ(box.IsActive(), shows);
  }
}

TEST_F(Effects, TouchTrailFollowsThePointerAndLingers) {
  root.Add<UITouchPS>().uIParticle = box.Add<CanvasParticles>();
  Pull({10, 10}, {100, 200});
  EXPECT_THAT(box.Position(), Near(Vec3(100, 200, 0)));
  Point(InputEvent::Kind::PointerUp, {100, 200});
  // The trail outlives the release: it still plays after 0.4 s and is gone by 0.6 s.
  RunFor(0.4);
  EXPECT_TRUE(box.Get<ParticleSystem>()->IsPlaying());
  RunFor(0.2);
  EXPECT_FALSE(box.IsActive());
}

TEST_F(Effects, WinScreenFollowsTheCuesOfItsClip) {
  // The cues drive the item: the first plays its clip, the second starts its tween, the last
  // closes the screen.
  box.Add<ClipPlayer>().clip = {.seconds = 3,
                                .cues = {{0.5f, "AmnItem"}, {1.5f, "TweenItem"}, {2.5f, "Close"}}};
  auto& item = box.AddChild("item").Add<ClipPlayer>();
  item.clip.pose = [](SceneObject& object, float share) { object.SetLocalScale(share); };
  item.Object().Add<TweenPlayer>().start = [](SceneObject& object) {
    return Tweens::LocalMove(object, {5, 0, 0}, 0.1f);
  };
  auto& screen = box.Add<UIGameWinAmn>();
  screen.amnWx = screen.amnRB = item;
  screen.Open();
  // Before the first cue the item is held at the start of its clip, where the pose scales it to 0.
  RunFor(0.4);
  EXPECT_EQ(item.Object().LocalScale(), Vec3(0));
  // At 2.6 s the last cue has passed but the clip of 3 s has not ended, so it is the cue that
  // closes the screen.
  RunFor(2.2);
  EXPECT_EQ(item.Object().LocalScale(), Vec3(1));
  EXPECT_EQ(item.Object().LocalPosition().x, 5);
  EXPECT_FALSE(box.IsActive());
}

TEST_F(Effects, GroupFadesInOrderAndOutInReverse) {
  auto& row = Row(3);
  // This child must not use up a turn. If it did, the images would stand at 0.6, 0.2 and 0 in the
  // first sample.
  row.AddChild("neither image nor text").SetSiblingIndex(1);
  auto& group = row.Add<UIGroupAnimate>();
  const auto alphas = [&] {
    const auto images = row.GetAllBelow<Image>();
    return Vec3(images[0]->color.a, images[1]->color.a, images[2]->color.a);
  };
  // With linear easing alpha equals the share of the fade that has passed.
  group.easePopIn = group.easePopOut = Ease::Linear;
  RunFor(0.3);
  // Each fade takes 0.5 s and starts 0.1 s after the one before, so at 0.3 s they have run for
  // 0.3, 0.2 and 0.1 s.
  EXPECT_THAT(alphas(), Near(Vec3(0.6f, 0.4f, 0.2f), 0.06f));
  RunFor(1);
  group.PopEnd();
  RunFor(0.5);
  // The last image leads the way out and has dropped furthest, while the first has only begun.
  EXPECT_THAT(alphas(), Near(Vec3(0.8f, 0.6f, 0.4f), 0.06f));
}

TEST_F(Effects, GroupMovesFromAndToTheSideOfItsKind) {
  using enum UIGroupAnimate::AnimateType;
  // The child rests at (-10, -20) and measures 100 by 50. The horizontal kind shifts it by its
  // width, -10 - 100; the vertical one enters from its height above, -20 + 50, and leaves to its
  // height below, -20 - 50.
  const std::tuple<UIGroupAnimate::AnimateType, Vec2, Vec2> cases[] = {
      {MoveCenterHorizontal, {-110, -20}, {-110, -20}},
      {MoveCenterVertical, {-10, 30}, {-10, -70}},
      {MoveBottomToTop, {-10, -420}, {-10, -420}}};
  for (const auto& [type, start, end] : cases) {
    auto& group = root.AddChild("group").Add<UIGroupAnimate>();
    auto& child = Box(group.Object(), {100, 50}, {-10, -20});
    // Turned off before any frame runs, so that only the calls below start the animation.
    group.isAutoStartAnimate = false;
    group.animateType = type;
    group.PopStart();
    // No frame has run yet: PopStart itself must put the child at its start, or it would flash at
    // its resting place.
    EXPECT_THAT(child.AnchoredPosition(), Near(start));
    RunFor(1);
    EXPECT_THAT(child.AnchoredPosition(), Near(Vec2(-10, -20)));
    group.PopEnd();
    RunFor(1);
    EXPECT_THAT(child.AnchoredPosition(), Near(end));
  }
}

TEST_F(Effects, AGroupScalesFromAnAmountHeldBetweenNoneAndAll) {
  // The scale away from rest is 1 minus the amount, with the amount held to 0..1: 1.5 counts as 1
  // and gives 0, -0.5 counts as 0 and gives 1.
  for (const auto& [amount, away] : {std::pair{1.5f, 0.0f}, {-0.5f, 1.0f}, {0.25f, 0.75f}}) {
    auto& group = root.AddChild("group").Add<UIGroupAnimate>();
    auto& child = Box(group.Object(), {100, 50});
    group.isAutoStartAnimate = false;
    group.animateType = UIGroupAnimate::AnimateType::Scale;
    group.easeValuePopIn = group.easeValuePopOut = amount;
    group.PopStart();
    EXPECT_THAT(child.LocalScale(), Near(Vec3(away))) << amount;
    RunFor(1);
    group.PopEnd();
    RunFor(1);
    EXPECT_THAT(child.LocalScale(), Near(Vec3(away))) << amount;
  }
}

TEST_F(Effects, PresetsPlayOnceAndAgainAfterBeingCutShort) {
  auto& preset = root.AddChild("owner").Add<Qe::UIButtonItem>();
  preset.trsTarget = box;
  preset.type = PresetTween::TweenType::JellyBounce;
  // Chosen so that 1 s is a share of 0.33 of the tween.
  preset.duration = 1 / 0.33f;
  preset.RunTween();
  RunFor(0.5);
  // Ignored, as the first run is still going. A restart would leave the share at 0.165 when the
  // scale is read, not 0.33.
  preset.RunTween();
  RunFor(0.5);
  EXPECT_THAT(box.LocalScale(), Near(Vec3(1.1f, 0.9f, 1)));

  // Disabling cuts the run short and must clear the busy flag, or the next RunTween would be
  // ignored.
  preset.SetEnabled(false);
  preset.SetEnabled(true);
  preset.type = PresetTween::TweenType::FadeWave;
  preset.RunTween();
  RunFor(3.1);
  EXPECT_THAT(box.LocalScale(), Near(Vec3(2)));
  EXPECT_EQ(box.Get<Image>()->color.a, 0);
  EXPECT_FALSE(*preset.isTween);

  // Run again so that the preset is busy at the moment it is cloned.
  preset.RunTween();
  EXPECT_FALSE(*preset.Object().Instantiate().Get<PresetTween>()->isTween)
      << "a clone would stay busy for ever";
}

TEST_F(Effects, APresetOrABlockWhoseTimeIsNoNumberEndsAtOnce) {
  const float none = std::numeric_limits<float>::quiet_NaN();
  auto& preset = box.Add<PresetTween>();
  preset.duration = none;
  preset.RunTween();
  RunFrames();
  EXPECT_FALSE(*preset.isTween) << "it would never play again";
  EXPECT_EQ(box.LocalScale(), Vec3(1));

  int clicks = 0;
  SceneObject& button = Box(root, {100, 100}, {300, 0});
  button.Add<Button>().onClick.Add({}, [&] { ++clicks; });
  button.Add<UIButtonTween>().blockTime = none;
  Tap(button);
  RunFrames();
  // A frame after the first tap the block must be over, so both taps count.
  Tap(button);
  EXPECT_EQ(clicks, 2) << "the button would take no press again";
}

TEST_F(Effects, EachPresetStandsWhereItShouldHalfwayThrough) {
  using enum PresetTween::TweenType;
  const auto scale = [](const SceneObject& o) { return o.LocalScale().x; };
  // A punch of 0.2 s reaches its first swing at 0.1 s, where a fade in and out turns back.
  const struct {
    bool onItem;
    PresetTween::TweenType type;
    float power;
    std::function<float(const SceneObject&)> read;
    float expected;
  } cases[] = {{false, PunchScale, 1, scale, 1.1f},
               {true, PunchScale, 1, scale, 1.3f},
               {true, PresetTween::TweenType{9}, 1, scale, 1.1f},
               {false, PunchRotate, 1, [](const SceneObject& o) { return o.LocalEuler().z; }, 30},
               {false, FadeInOut, 0.6f, [](const SceneObject& o) { return o.Get<Image>()->color.a; }, 0.4f}};
  for (const auto& each : cases) {
    SceneObject& target = Box(root, {100, 100});
    // A UIButtonItem sits on a child and animates the target it is given, while a plain
    // PresetTween animates the object it sits on. Either way the result is read off the target.
    PresetTween& preset = each.onItem ? target.AddChild("owner").Add<Qe::UIButtonItem>(
                                            [&](Qe::UIButtonItem& item) { item.trsTarget = target; })
                                      : target.Add<PresetTween>();
    preset.type = each.type;
    preset.duration = 0.2f;
    preset.power = each.power;
    preset.RunTween();
    RunFor(0.1);
    EXPECT_NEAR(each.read(target), each.expected, 0.01) << static_cast<int>(each.type);
  }
}

TEST_F(Effects, AButtonIsBlockedWhileItsEffectPlaysAndPunchesAboutItsOwnScale) {
  int clicks = 0;
  box.SetLocalScale(2);
  box.Add<Button>().onClick.Add({}, [&] { ++clicks; });
  box.Add<UIButtonTween>();
  Tap(box);
  // Swallowed by the block; the first and third taps make up the 2 clicks.
  Tap(box);
  EXPECT_NE(box.LocalScale(), Vec3(2));
  // A punch about a scale of 1 would land far from 2.
  EXPECT_NEAR(box.LocalScale().x, 2, 0.1f);
  RunFor(0.3);
  EXPECT_EQ(box.Get<Button>()->transition, Control::Transition::Tint);
  Tap(box);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
