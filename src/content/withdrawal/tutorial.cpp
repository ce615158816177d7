/*
 * Builds the tutorial that leads the player to a first withdrawal, over a dimmed screen. It has
 * two visible steps: one points at the top bar's withdraw button, the other at a sample amount and
 * a button below it. The steps are children of one switch, which `UIGuideTutorial` holds as
 * `grid`, and the buttons in them report to the same component. A clear mask lies over the steps,
 * and the link to skip lies over the mask.
 */
#include "content/kit/idle_motion.h"
#include "content/withdrawal/pieces.h"
#include "content/withdrawal/withdrawal_windows.h"
#include "engine/canvas/canvas.h"
#include "reward_ui/top_bar/rp_info_root.h"
#include "reward_ui/withdrawal/ui_guide_tutorial.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

/// Keeps its object on the top bar's withdraw button.
class OnWithdrawButton : public Component {
  // Looks the bar up anew on each late update, so the spot follows a button that moves, or a bar
  // that appears later. Without a bar the object stays where it is. The button taken is the one
  // `GetBelow` finds under `RpInfoRoot`, so a bar needs to have one there.
  void OnLateUpdate() override {
    const auto balance = Object().GetAbove<Canvas>()->Object().GetBelow<RpInfoRoot>();
    if (balance) Object().SetPosition(balance->Object().GetBelow<Button>()->Object().Position());
  }
};

/// Its tip is at `tip`, from the middle of the parent.
SceneObject& Finger(SceneObject& parent, Vec2 tip) {
  auto& finger = Pin(Group(parent, "finger"), Anchor::Center, tip);
  // The picture is shifted so that its fingertip, not its middle, is at the group's origin. The
  // motion is on the group, so the tip stays in place as the picture breathes.
  Pin(Icon(finger, "pictures/finger", 220), Anchor::Center, {76, -88});
  finger.Add<IdleMotion>([](IdleMotion& motion) {
    motion.breath = 0.08f;
    motion.secondsPerBreath = 0.9f;
  });
  return finger;
}

SceneObject& Advice(SceneObject& parent, Words words) {
  auto& panel = Backed(Group(parent, "advice", {860, 220}), ui::cream, ui::creamLip, 48);
  Fill(Label(panel, "text", std::move(words)), {44, 28, 44, 28});
  return panel;
}

void BuildButtonStep(SceneObject& step, UIGuideTutorial& tutorial) {
  Pin(Advice(step, "tutorial_button"), Anchor::Top, {0, 400});
  // The glow, the button and the finger all hang from `spot`, so they move together onto the real
  // button.
  auto& spot = Group(step, "spot");
  spot.Add<OnWithdrawButton>();
  Icon(spot, "shapes/glow", 440, ui::gold);
  Bound(TextButton(spot, "ClickRBWithDraw", "withdraw_button", {ui::green, {208, 94}}), tutorial,
        &UIGuideTutorial::ClickRBWithDraw);
  Finger(spot, {50, -36});
}

void BuildAmountStep(SceneObject& step, UIGuideTutorial& tutorial) {
  Pin(Advice(step, "tutorial_amount"), Anchor::Center, {0, 400});
  Pin(Icon(step, "shapes/glow", 900, ui::gold.WithAlpha(0.5f)), Anchor::Center, {0, 80});
  auto& tile = Pin(AmountTileLook(step, "sample"), Anchor::Center, {0, 80}).Object();
  tutorial.goCur = tile;
  // A button of its own, so that an amount that is used up leads on to its refusal.
  Bound(Pressable(Fill(Plate(tile, "ClickOItem", {}, ui::clear))), tutorial, &UIGuideTutorial::ClickOItem);
  tutorial.finger_RBWithdraw = Finger(step, {40, 20});

  auto& button = Pin(TextButton(step, "BtnWithdrawCash", "withdraw_button"), Anchor::Center, {0, -220});
  // A child of the button, so it is hidden along with `withdrawBtn`. The finger at the tile
  // belongs to the step, and is held by a field of its own.
  Finger(button.Object(), {200, -30});
  tutorial.withdrawBtn = Bound(button, tutorial, &UIGuideTutorial::BtnWithdrawCash).Object();
}

}  // namespace

void BuildWithdrawalTutorial(SceneObject& root) {
  auto& tutorial = root.Add<UIGuideTutorial>();
  Fill(Group(root, "dimming")).Add<Image>().color = ui::deepDimming;

  auto& steps = Fill(Group(root, "steps"));
  // The positions are the switch's indices: 0 shows nothing, 1 the button's step and 2 the
  // amount's. The empty group must stay first.
  Group(steps, "none");
  BuildButtonStep(Fill(Group(steps, "button")), tutorial);
  BuildAmountStep(Fill(Group(steps, "amount")), tutorial);
  tutorial.grid = steps.Add<OrvixUI::UISwitchChild>();

  // Comes after the steps so as to cover them, and before the link below, which therefore stays
  // within reach.
  tutorial.mask = Fill(Group(root, "mask"));
  tutorial.mask->Add<Image>().color = ui::clear;
  // The two balances are not shown in the tutorial. The hidden labels give the component's fields
  // something to point to.
  tutorial.rnBalanceCoin = Hidden(Label(root, "rnBalanceCoin"));
  tutorial.rnBalanceMoney = Hidden(Label(root, "rnBalanceMoney"));
  Bound(Pin(LinkButton(root, "Close", "skip", ui::paleInk), Anchor::Bottom, {0, 360}), tutorial,
        &UIGuideTutorial::Close);
}

}  // namespace content
