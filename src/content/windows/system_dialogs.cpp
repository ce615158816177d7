/*
 * Builds the toast, the loading tip and the small dialogs, each under its own `root`. A builder
 * adds the component that runs the window and gives it what it needs to reach, such as a label or
 * the row of stars. Buttons are either bound to a method of that component or, in the restart
 * dialog, known by name alone. The three plain notices share `Notice`, which returns the dialog's
 * body so that the caller can append the button last.
 */
#include "content/kit/kit.h"
#include "content/windows/logo.h"
#include "content/windows/system_windows.h"
#include "engine/canvas/canvas_group.h"
#include "sdk/dialogs/ui_ad_loading_tip.h"
#include "sdk/dialogs/ui_pop_score.h"
#include "sdk/dialogs/ui_rb_msg_tip.h"
#include "sdk/dialogs/ui_rb_tips_ctr.h"
#include "sdk/dialogs/ui_restart_app.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

/// A dialog of an emblem and a few sentences. Gives its body, for the button.
SceneObject& Notice(SceneObject& root, Words title, const Hue& hue, const std::string& icon, Words text) {
  auto& body = Dialog(root, {.title = std::move(title), .hue = hue});
  // The pale disc shows as a halo round the solid one: (260 - 200) / 2 = 30 on each side.
  auto& emblem = Icon(body, "shapes/disc", 260, hue.light.WithAlpha(0.3f)).Object();
  Icon(emblem, "shapes/disc", 200, hue.base);
  RaisedIcon(emblem, icon, 124, hue);
  Paragraph(body, "text", std::move(text));
  // An empty child that takes a place of its own between the text and the caller's button.
  Group(body, "gap");
  return body;
}

// A star is a grey picture with a coloured one over it. `number` goes into both the object's name
// and `rate.index`, so the third star is "star3" with index 3, and its press reaches its own
// `StarRate`.
void BuildStar(SceneObject& row, int number) {
  constexpr float side = 136;
  auto& star = Icon(row, "pictures/star", side, ui::white.WithAlpha(0.75f));
  star.grey = true;
  star.Object().name = "star" + std::to_string(number);
  // The same size as the grey star, so it covers it exactly once shown.
  Hidden(Icon(star.Object(), "pictures/star", side)).mode = Image::Mode::Filled;
  auto& rate = star.Object().Add<StarRate>();
  rate.index = number;
  Bound(Pressable(star), rate, &StarRate::OnButtonClick);
}

}  // namespace

void BuildToasts(SceneObject& root) {
  auto& toast = Hidden(Row(root, "toast", {.padding = {56, 36, 56, 36}}));
  toast.Add<CanvasGroup>();
  // The pale edge sets it off from the dimming.
  Fill(Plate(toast, "edge", {}, ui::paleInk, 56));
  // The face is 4 in from the edge and its corners are 4 smaller, 52 against 56, so the rim stays
  // even round them. It has to come after the edge, or the edge would cover it.
  Fill(Plate(toast, "face", {}, ui::night, 52), Insets::All(4));
  auto& label = Paragraph(toast, "txtInfo", {}, {.fontSize = 42, .color = ui::white});
  toast.Add<UIRBMsgTip>().txtInfo = label;

  root.Add<UIRBTipsCtr>().goMsgTip = toast;
}

void BuildLoadingTip(SceneObject& root) {
  root.Add<UIAdLoadingTip>();
  // Made before the panel, so that it dims what is behind without covering the panel.
  Fill(Group(root, "backdrop")).Add<Image>().color = ui::dimming.WithAlpha(0.6f);
  auto& panel = Column(root, "panel", {.padding = {32, 64, 32, 48}});
  Backed(panel, ui::cream, ui::creamLip, ui::dialogRadius);
  Spinner(Icon(panel, "shapes/dial", 150, ui::creamLine).Object(), 150, ui::blue.base);
  Label(panel, "text", "please_wait", {.size = {400, 0}, .fontSize = 42});
}

void BuildProhibit(SceneObject& root) {
  auto& body = Notice(root, "title_prohibit", ui::red, "icons/barred", "prohibit_text");
  // The button and the component are arguments of one call, which C++ may evaluate in either
  // order. That is fine here, as neither needs the other.
  Bound(TextButton(body, "Close", "quit_game", {ui::red}), root.Add<UIPopProhibit>(), &UIPopProhibit::Close);
}

void BuildRestart(SceneObject& root) {
  root.Add<UIRestartAPP>();
  TextButton(Notice(root, "title_restart", ui::blue, "icons/reset", "restart_text"),
             UIRestartAPP::Buttons::btnGain, "restart_now");
}

void BuildResetLogin(SceneObject& root) {
  auto& body = Notice(root, "title_reset_login", ui::blue, "icons/reset", "reset_login_text");
  Bound(TextButton(body, "Close", "understood"), root.Add<UIResetLogin>(), &UIResetLogin::Close);
}

void BuildRating(SceneObject& root, const Config& config) {
  auto& window = root.Add<UIPopScore>();
  window.storeUrl = config.storeUrl;
  auto& body = Dialog(root, {.title = "title_rate"});
  Bound(CloseButton(body, "Close"), window, &UIPopScore::Close);
  Logo(body, 400);
  Paragraph(body, "text", "rate_text");
  window.starGroup = Row(body, "stars", {.spacing = 20, .padding = {.top = 8, .bottom = 8}});
  // Counts from 1, so the index of a star is also the rating it stands for.
  for (int number = 1; number <= 5; ++number) BuildStar(*window.starGroup, number);
}

}  // namespace content
