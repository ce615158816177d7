/*
 * Builds the debug overlay: a frame rate text, a button marked Test, and a test panel that holds a
 * second, hidden page for trying out ads. BuildDebugRoot puts UITestRoot on the root and fills in
 * its fields, while BuildAdPage does the same for TestADUI. The two components are linked both
 * ways, since a button on the test panel calls the ad page and the ad page keeps a reference to
 * the root's component.
 */
#include "content/kit/kit.h"
#include "content/reward/reward_windows.h"
#include "engine/canvas/controls/toggle.h"
#include "reward_ui/debug/test_ad_ui.h"
#include "reward_ui/debug/ui_test_root.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

/// Taken for granted until the first measurement, or every start would crawl for ten seconds.
constexpr float assumedFps = 60;

// Shared by the rows of both cards; buttons of another hue borrow just its size, so that
// everything lines up.
constexpr ButtonStyle rowStyle{ui::slate, {640, 112}};

/// A sheet that takes every press, with a card on it. Gives the card's column.
SceneObject& Panel(SceneObject& sheet, std::string title) {
  Fill(sheet).Add<Image>().color = ui::dimming;
  auto& card = Backed(Column(sheet, "card", {.spacing = 20, .padding = Insets::All(ui::margin)}));
  Label(card, "title", Plain(std::move(title)), {.size = {rowStyle.size.x, 0}, .fontSize = ui::buttonText});
  return card;
}

// Gives the toggle, so that the caller can bind or store it. In a row 640 wide the label ends at
// 32 + 480 = 512 and the box starts at 640 - 28 - 68 = 544, which leaves 32 between them.
Toggle& ToggleRow(SceneObject& card, std::string name, std::string text) {
  auto& row = Tile(card, std::move(name), rowStyle.size).Object();
  Pin(Label(row, "label", Plain(std::move(text)), {.size = {480, 0}, .alignment = Anchor::Left}),
      Anchor::Left, {32, 0});
  auto& toggle = row.Add<Toggle>();
  toggle.mark = Icon(Pin(Plate(row, "box", {68, 68}, ui::mist, 16), Anchor::Right, {28, 0}).Object(),
                     "icons/tick", 52, ui::green.base)
                    .Object();
  return toggle;
}

// Handlers are bound to the page itself, and the page is hidden last, when its card is complete.
TestADUI& BuildAdPage(SceneObject& sheet) {
  auto& page = sheet.Add<TestADUI>();
  auto& card = Panel(sheet, "Ad facade");
  ToggleRow(card, "ChangeAD", "Prefer MAX").onValueChanged.Bind(page, &TestADUI::ChangeAD);
  Bound(TextButton(card, "ShowInterAd", Plain("Interstitial"), rowStyle), page, &TestADUI::ShowInterAd);
  Bound(TextButton(card, "ShowReward", Plain("Rewarded video"), rowStyle), page, &TestADUI::ShowReward);
  Bound(TextButton(card, "DestroyBanner", Plain("Close banner"), rowStyle), page, &TestADUI::DestroyBanner);
  Bound(TextButton(card, "ShowBanner", Plain("Restart dialog"), rowStyle), page, &TestADUI::ShowBanner);
  Bound(TextButton(card, "Close", Plain("Close"), {ui::blue, rowStyle.size}), page, &TestADUI::Close);
  return Hidden(page);
}

}  // namespace

void BuildDebugRoot(SceneObject& root) {
  auto& debug = root.Add<UITestRoot>();
  debug.mLastFps = assumedFps;
  debug.fpsText =
      Pin(Label(root, "fpsText", {}, {.size = {300, 0}, .fontSize = ui::smallText, .outline = ui::night}),
          Anchor::Bottom, {0, 4});
  debug.btnTest =
      TextButton(root, UITestRoot::Buttons::btnTest, Plain("Test"), {ui::red, {110, 76}}).Object();

  debug.TestPanel = root.AddChild("TestPanel");
  auto& card = Panel(*debug.TestPanel, "Test panel");
  // The page is a child of the test panel, so it cannot be seen unless the panel is shown too.
  auto& ads = BuildAdPage(debug.TestPanel->AddChild("TestADUI"));
  ads.uITestRoot = debug;
  debug.fpsTog = ToggleRow(card, "fpsTog", "Show frame rate");
  Bound(TextButton(card, "TestADButton", Plain("Ad facade"), rowStyle), ads, &TestADUI::TestADButton);
  Bound(TextButton(card, "QuitApk", Plain("Quit"), {ui::red, rowStyle.size}), debug, &UITestRoot::QuitApk);
  // Not bound here, unlike the two buttons above: like btnTest, it goes by its name from
  // UITestRoot::Buttons.
  TextButton(card, UITestRoot::Buttons::btnClose, Plain("Close"), {ui::blue, rowStyle.size});
}

}  // namespace content
