/*
 * Builds the layer behind the windows: the coin and dollar balances, the gift and "more" buttons
 * beside the props, and the gift box that flies across the board. BuildTopBar gives each of these
 * its own full-size group under one bar, and a component on that group receives the parts. Both
 * balances get their sparks and rising number from AddGainEffects. Buttons carry names from their
 * component's Buttons and are not bound here. BuildCoinBurst stands apart and fills the object of
 * a single burst.
 */
#include "content/kit/idle_motion.h"
#include "content/kit/kit.h"
#include "content/reward/reward_windows.h"
#include "engine/canvas/canvas.h"
#include "engine/particles/particle_system.h"
#include "reward_ui/flight/os_rp_ctr.h"
#include "reward_ui/top_bar/frb_info_root.h"
#include "reward_ui/top_bar/rb_bhv_particle.h"
#include "reward_ui/top_bar/rp_info_root.h"
#include "reward_ui/top_bar/top_root.h"
#include "reward_ui/top_bar/ui_fly_tip_root.h"
#include "reward_ui/top_bar/ui_rp_top.h"
#include "reward_ui/top_bar/withdraw_tips.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

// Places the coin pill and, through it, the hint beside it and the left edge of the dollar pill,
// so a change here moves all three.
constexpr Vec2 pillInset{32, 50};
constexpr Vec2 pillSize{452, 108};
constexpr Color pillColor = ui::night.WithAlpha(0.8f);

/// Of the two buttons beside the props.
constexpr float sideButtonX = 446;
constexpr Vec2 sideButtonSize{128, 134};

/// Low enough that the box's widest swerve stays clear of the storage row.
constexpr float flightHeight = -3;
constexpr float flightEndX = 720;

/// The gain plays at `icon`, and its number starts far enough below to rise into the block.
void AddGainEffects(BalanceBlock& block, SceneObject& icon, Color color) {
  block.trsFRedBagRoot = icon;
  // The sparks are a child of the icon, so they burst where the icon is, wherever its pill is
  // placed.
  block.goMoneyBomb = icon.AddChild("sparks");
  Sparkles(*block.goMoneyBomb, 120);
  block.goMoneyBomb->Add<RBBhvParticle>();

  auto& tip =
      Label(icon, "gain", {}, {.size = {300, 0}, .fontSize = 56, .color = color, .outline = ui::night});
  // Hidden until a gain is shown. The label is both the object that flies and the text that is
  // written, hence the two references to it.
  block.goFlyTipRoot = Hidden(Pin(tip, Anchor::Center, {210, -250})).Object();
  block.goFlyTipRoot->Add<UIFlyTipRoot>().txtInfo = tip;
}

// Stands 18 to the right of the coin pill, at x = 32 + 452 + 18 = 502 and at the same height. It
// is a child of the root and not of the pill, so its place is reckoned from the pill's constants.
SceneObject& BuildHint(SceneObject& root) {
  auto& bubble =
      Pin(Group(root, "WithdrawTips", {284, 108}), Anchor::TopLeft, pillInset + Vec2(pillSize.x + 18, 0));
  // A small square turned by 45 degrees, so that one corner points at the pill. It comes before
  // the paper, which then covers the rest of it.
  Pin(Plate(bubble, "tail", {30, 30}, ui::cream, 6), Anchor::Left, {-10, 0})
      .Object()
      .SetLocalEuler({0, 0, 45});
  Fill(Plate(bubble, "paper", bubble.Size(), ui::cream, 22));
  const LabelStyle line{.size = {268, 48}, .fontSize = 28, .rich = true};
  auto& tips = bubble.Add<WithdrawTips>();
  tips.curDifferenceMoney = Pin(Label(bubble, "missing", {}, line), Anchor::Top, {0, 8});
  tips.curWithdraw = Pin(Label(bubble, "goal", {}, line), Anchor::Bottom, {0, 8});
  // Each line has room for a single row of text, and a wrapped one would run into the other.
  tips.curDifferenceMoney->wrap = tips.curWithdraw->wrap = false;
  return Hidden(bubble);
}

void BuildCoinBalance(SceneObject& root) {
  auto& block = root.Add<RpInfoRoot>();
  block.isPos = block.isRefWithdraw = true;
  auto& pill = Pin(Pill(root, "pill", pillSize, pillColor), Anchor::TopLeft, pillInset).Object();
  // Here txtFRB takes the number of coins, while in BuildDollarBlock it takes the dollar amount.
  block.txtFRB =
      Pin(Label(pill, "coins", {}, {.size = {146, 58}, .color = ui::white, .alignment = Anchor::Left}),
          Anchor::TopLeft, {112, 10});
  block.moneyStyleTex =
      Pin(Label(pill, "currency", {},
                {.size = {146, 0}, .fontSize = 26, .color = ui::paleInk, .alignment = Anchor::Left}),
          Anchor::BottomLeft, {114, 10});
  Pin(TextButton(pill, RpInfoRoot::Buttons::btnWithdraw, "withdraw_button", {ui::green, {180, 88}}),
      Anchor::Right, {14, -1});
  AddGainEffects(block, Pin(Icon(pill, "pictures/coin", 96), Anchor::Left, {7, 0}).Object(), ui::gold);
  block.goWithdrawTip = BuildHint(root);
}

void BuildDollarBlock(SceneObject& root) {
  auto& block = root.Add<FRBInfoRoot>();
  // The whole pill is the button, whereas the coin pill has a separate one inside it.
  auto& pill = Pressable(Pill(root, FRBInfoRoot::Buttons::btnWithdraw, {244, 76}, pillColor)).Object();
  // The pill's centre: 122 is half its width of 244, so -540 + 32 + 122 = -386 puts its left edge
  // at -508, an inset of 32 from -540.
  AtBoardHeight(pill, ui::levelTitleHeight, -540 + pillInset.x + 122);
  block.txtFRB =
      Pin(Label(pill, "amount", {},
                {.size = {130, 42}, .fontSize = 34, .color = ui::white, .alignment = Anchor::Left}),
          Anchor::TopLeft, {88, 6});
  block.bar = ProgressBar(pill, "progress", {130, 14}, ui::green, ui::paleInk.WithAlpha(0.25f));
  // The bar is the part that fills, so its parent, the track, is what has to be moved. It starts
  // at 88, flush with the amount above.
  Pin(*block.bar->Object().Parent(), Anchor::BottomLeft, {88, 13});
  AddGainEffects(block, Pin(Icon(pill, "pictures/banknote", 68), Anchor::Left, {12, 0}).Object(),
                 ui::green.light);
}

/// A gift that says that it takes a video.
SceneObject& GiftButton(SceneObject& parent, std::string name, float side) {
  auto& gift = Pressable(Icon(parent, "pictures/gift", side)).Object();
  // Icon takes no name, so it is set afterwards; callers pass a constant from Buttons here.
  gift.name = std::move(name);
  auto& tag = Pin(Glossy(gift, "tag", {68, 56}, ui::green, 0.5f), Anchor::BottomRight, {-4, -12}).Object();
  Pin(Icon(tag, "icons/video", 40), Anchor::Center, {0, 2});
  return gift;
}

void BuildSideButtons(SceneObject& root, SceneObject& effects) {
  auto& top = root.Add<UIRpTop>();
  top.trsEffectRoot = effects;
  // Searches upwards, so the root must already hang below a canvas when this runs.
  top.canvasGame = root.GetAbove<Canvas>();
  top.box = AtBoardHeight(GiftButton(root, UIRpTop::Buttons::boxBtn, 144), ui::propBarHeight, -sideButtonX);
  top.box->Add<IdleMotion>().breath = 0.03f;
  AtBoardHeight(
      IconButton(root, UIRpTop::Buttons::moreBtn, "icons/more", {ui::blue, sideButtonSize}).Object(),
      ui::propBarHeight, sideButtonX);
}

void BuildFlyingBox(SceneObject& root) {
  auto& flight = root.Add<TopRoot>();
  // Two empty groups mark the ends of the flight. They share one height and lie at -720 and 720,
  // so the box crosses the board from side to side.
  flight.flyRBNodePos_1 = AtBoardHeight(Group(root, "from"), flightHeight, -flightEndX);
  flight.flyRBNodePos_2 = AtBoardHeight(Group(root, "to"), flightHeight, flightEndX);
  auto& box = Group(root, "FlyRBNode");
  flight.FlyRBNode = box;
  Icon(box, "shapes/glow", 340, ui::gold);
  for (const float side : {-1.0f, 1.0f}) {
    auto& shoulder = Pin(Group(box, "shoulder"), Anchor::Center, {side * 44, 0});
    // The left shoulder is mirrored, which flips both the picture and the wing's offset: the wings
    // end up at 44 + 44 = 88 and at -88. With the flip on the shoulder, the wing's own scale stays
    // positive on both sides.
    shoulder.SetLocalScale({side, 1, 1});
    auto& wing =
        Pin(Icon(shoulder, "pictures/wing", 96), Anchor::Center, {44, 22}).Object().Add<IdleMotion>();
    wing.breath = 0.12f;
    wing.secondsPerBreath = 0.5f;
  }
  GiftButton(box, TopRoot::Buttons::flyRbBtn, 150);
}

}  // namespace

void BuildTopBar(SceneObject& root, SceneObject& effects) {
  auto& flight = root.Add<OSRpCtr>();
  flight.spRB = Art("pictures/coin");

  // Siblings, since each part takes the presses of all buttons below it.
  auto& bar = Fill(Group(root, "bar"));
  // Takes the group that holds the four parts, so they can be handled as one.
  flight.uiTop = bar;
  BuildSideButtons(Fill(Group(bar, "UIRpTop")), effects);
  BuildDollarBlock(Fill(Group(bar, "FRBInfoRoot")));
  BuildCoinBalance(Fill(Group(bar, "RpInfoRoot")));
  BuildFlyingBox(Fill(Group(bar, "TopRoot")));
}

void BuildCoinBurst(SceneObject& root) {
  // The scale brings the coin from 128 to about 109.
  Icon(root, "pictures/coin", 128).Object().SetLocalScale(0.85f);
  root.Add<UIRBFlyItem>();
}

}  // namespace content
