/*
 * Builds four reward dialogs: the gain popup, the box offer, the dollar balance and the win
 * screen. Each function adds its window component to the root, lays out a Dialog body and stores
 * in the component the parts that it works with later. Texts that depend on the player's gain are
 * left empty here. Many buttons are not bound but named with constants from the window's Buttons,
 * so those names must stay in step with the window classes.
 */
#include "content/kit/idle_motion.h"
#include "content/kit/kit.h"
#include "content/reward/reward_windows.h"
#include "game/windows/ui_game_win.h"
#include "reward_ui/popups/ui_frb_withdraw.h"
#include "reward_ui/popups/ui_pop_box_ad.h"
#include "reward_ui/popups/ui_rb_gain_red_bag.h"
#include "ui/effects/particle_item.h"
#include "ui/index/ui_switch_child.h"
#include "ui/rolling/ui_roll_number.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

constexpr Vec2 prizeSize{ui::dialogRoom, 400};

// Gives the stage, so that a caller can lay more over the picture, as BuildBoxOffer does with its
// sparks. The breathing is on the icon alone, and the rays behind it keep still.
SceneObject& Prize(SceneObject& body, const std::string& art) {
  auto& stage = Group(body, "prize", prizeSize);
  Sunburst(stage, 600, ui::yellow.base);
  Icon(stage, art, 300).Object().Add<IdleMotion>().breath = 0.025f;
  return stage;
}

/// An icon and a number that rolls; gives the number.
Text& RollingGain(SceneObject& parent, const std::string& art) {
  auto& line = Row(parent, "amount", {.spacing = 20});
  Icon(line, art, 104);
  auto& number = Label(line, "number", {}, {.size = {0, 0}, .fontSize = ui::hugeText});
  // The roller sits on the same object as the text, which lets BuildGameWin fetch it from the
  // returned Text with Get.
  number.Object().Add<OrvixUI::UIRollNumber>().showPlusSymbol = true;
  return number;
}

Text& Worth(SceneObject& parent) { return Label(parent, "worth", {}, {.color = ui::green.dark}); }

}  // namespace

void BuildGainPopup(SceneObject& root) {
  auto& window = root.Add<UIRBGainRedBag>();
  window.spRB = Art("pictures/coin");
  window.spFRB = Art("pictures/banknote");
  auto& body = Dialog(root, {.title = "reward_title"});
  Prize(body, "pictures/gift");

  // Coins and dollars each get a column with a rolling number and its worth. Both are built every
  // time, and the window holds each column as a whole, so one can be hidden without touching the
  // other.
  window.trsGain = Column(body, "coins", {.spacing = 4});
  window.txtGain = RollingGain(*window.trsGain, "pictures/coin");
  window.txtMoney = Worth(*window.trsGain);
  window.trsFGain = Column(body, "dollars", {.spacing = 4});
  window.txtFGain = RollingGain(*window.trsFGain, "pictures/banknote");
  window.txtFMoney = Worth(*window.trsFGain);

  // Of a fixed size, so that the dialog does not jump as its buttons come in.
  auto& foot = Group(body, "foot", {ui::dialogRoom, 268});
  window.trsGoBottom = Fill(Group(foot, "buttons"));
  auto& choice = Fill(Group(*window.trsGoBottom, "choice"));
  // Put on `choice`, whose two children are the plain and the video button. closeBtn is a child of
  // trsGoBottom instead, so it stays out of the switch but goes with the whole group.
  window.uISwitchChild = choice.Add<OrvixUI::UISwitchChild>();
  TextButton(choice, UIRBGainRedBag::Buttons::btnGain, "collect");
  window.btnAd = Pin(VideoButton(choice, UIRBGainRedBag::Buttons::btnAd, "claim_more", {.hue = ui::yellow}),
                     Anchor::Top);
  window.closeBtn = Pin(LinkButton(*window.trsGoBottom, UIRBGainRedBag::Buttons::closeBtn, "collect"),
                        Anchor::Bottom, {0, -16})
                        .Object();
}

void BuildBoxOffer(SceneObject& root) {
  auto& window = root.Add<UIPopBoxAd>();
  auto& body = Dialog(root, {.title = "box_title"});
  auto& sparks = Prize(body, "pictures/gift").AddChild("sparks");
  Sparkles(sparks, 380);
  window.psCircle = sparks.Add<UIParticleItem>();
  VideoButton(body, UIPopBoxAd::Buttons::btnAd, "open_box");
  // The link has a foot of its own with a fixed height of 70, so the dialog keeps its size while
  // the link is hidden.
  window.goClose = LinkButton(Group(body, "foot", {ui::dialogRoom, 70}), "btnNo", "no_thanks").Object();
}

void BuildDollarBalance(SceneObject& root) {
  auto& window = root.Add<UIFRBWithdraw>();
  auto& body = Dialog(
      root, {.title = "dollar_title", .close = UIFRBWithdraw::Buttons::btnInComplete, .hue = ui::green});
  Icon(body, "pictures/banknote", 260);
  window.bar = ProgressBar(body, "progress", {700, 72});
  // Placed on the parent of the bar's image, so that the text belongs to the whole track and not
  // to the part that fills.
  window.barTxt = Label(*window.bar->Object().Parent(), "barTxt", {},
                        {.fontSize = 40, .color = ui::white, .outline = ui::night});
  Paragraph(body, "note", "dollar_note", {.color = ui::mutedInk});
  TextButton(body, UIFRBWithdraw::Buttons::btnGain, "back_to_game", {.hue = ui::blue});
}

void BuildGameWin(SceneObject& root) {
  auto& window = root.Add<Qe::UIGameWin>();
  auto& body = Dialog(root, {.title = "level_complete"});
  Prize(body, "pictures/star");
  window.gainRoll = RollingGain(body, "pictures/banknote").Object().Get<OrvixUI::UIRollNumber>();
  // The fixed foot of 460 holds the room for the three buttons, whatever the window does with the
  // column inside it.
  window.buttonRow = Column(Group(body, "foot", {ui::dialogRoom, 460}), "buttons", {.spacing = 16});
  VideoButton(*window.buttonRow, Qe::UIGameWin::Buttons::btnADGain, "claim_more", {.hue = ui::yellow});
  TextButton(*window.buttonRow, Qe::UIGameWin::Buttons::btnGain, "collect");
  LinkButton(*window.buttonRow, Qe::UIGameWin::Buttons::btnClose, "no_thanks");
}

}  // namespace content
