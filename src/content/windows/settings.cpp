/*
 * Builds the settings window under `root`: a card with three switches and a language dropdown,
 * then two links and a version label. `UISetting` is added first, and each control is handed to it
 * as it is made, so the component holds what it has to drive. Presses are told apart by button
 * names taken from `UISetting::Buttons`, while the dropdown is bound to a method.
 */
#include "content/kit/kit.h"
#include "content/windows/game_windows.h"
#include "game/windows/ui_setting.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

constexpr float inset = 28;
constexpr float iconSide = 68;

/// An icon and a name, with `controlWidth` kept free at the right.
SceneObject& SettingRow(SceneObject& card, const std::string& icon, Words name, float controlWidth) {
  // The width leaves out the card's padding, `inset` on either side, so the icon and the control
  // stop short of the card's edges.
  auto& row = Group(card, "row", {ui::dialogRoom - 2 * inset, 140});
  Pin(Icon(row, icon, iconSide, ui::blue.base), Anchor::Left);
  // The insets keep the name clear of both neighbours: 68 + 24 = 92 at the left, and 370 + 12 =
  // 382 at the right for the dropdown.
  Fill(Label(row, "name", std::move(name), {.alignment = Anchor::Left}),
       {iconSide + 24, 40, controlWidth + 12, 40});
  return row;
}

OrvixUI::UISwitchChild& SwitchRow(SceneObject& card, std::string button, const std::string& icon,
                                  Words name) {
  auto& row = SettingRow(card, icon, std::move(name), ui::switchSize.x);
  Divider(card, row.Size().x);
  return Pin(Switch(row, std::move(button)), Anchor::Right).Object().Add<OrvixUI::UISwitchChild>();
}

}  // namespace

void BuildSettings(SceneObject& root, const Config& config) {
  auto& window = root.Add<UISetting>();
  window.privacyUrl = config.privacyUrl;
  window.termsUrl = config.termsUrl;
  auto& body = Dialog(root, {.title = "settings", .close = UISetting::Buttons::closeBtn, .hue = ui::blue});

  auto& card = Backed(Column(body, "card", {.spacing = 0, .padding = {inset, 8, inset, 8}}));
  window.SoundSwitch = SwitchRow(card, UISetting::Buttons::scSound, "icons/sound", "sound");
  window.MusicSwitch = SwitchRow(card, UISetting::Buttons::scMusic, "icons/music", "music");
  window.ShakeSwitch = SwitchRow(card, UISetting::Buttons::scShake, "icons/vibration", "vibration");

  constexpr Vec2 listSize{370, 100};
  // Calls `SettingRow` directly, so the last row gets no divider under it.
  auto& language = SettingRow(card, "icons/language", "language", listSize.x);
  window.dropdown = Pin(DropdownBox(language, "dropdown", listSize), Anchor::Right);
  window.dropdown->onValueChanged.Bind(window, &UISetting::OnChanged);

  auto& footer = Column(body, "footer", {.spacing = 0});
  LinkButton(footer, UISetting::Buttons::privacyBtn, "privacy_policy", ui::blue.dark, {ui::dialogRoom, 88});
  LinkButton(footer, UISetting::Buttons::serviceBtn, "terms_of_use", ui::blue.dark, {ui::dialogRoom, 88});
  window.txtVersion = Label(body, "txtVersion", {}, {.fontSize = ui::smallText, .color = ui::mutedInk});
}

}  // namespace content
