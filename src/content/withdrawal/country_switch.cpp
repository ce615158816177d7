/*
 * Builds the dialog in which the player picks a country: a scrolling list and a button to confirm.
 * The list starts empty. Its rows are to be made from one hidden row, which carries its own
 * `SwitchItem`, its pictures and its `Toggle`. The toggle reports to the row's item, while the
 * close and confirm buttons go straight to the window.
 */
#include "content/withdrawal/pieces.h"
#include "content/withdrawal/withdrawal_windows.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/rect_mask.h"
#include "reward_ui/withdrawal/country/switch_item.h"
#include "reward_ui/withdrawal/country/ui_switch_regin.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

constexpr Vec2 rowSize{ui::dialogRoom, 184};
// The flag ends at 34 + 114 = 148, which leaves 28 before the text.
constexpr float textLeft = 176;
constexpr float textWidth = 470;
constexpr float logoSide = 60;
constexpr float radioSide = 68;
constexpr Vec2 radioInset{36, 0};

/// Three and a half rows, so that a longer list is seen to go on.
constexpr float listHeight = 690;

SceneObject& CountryRow(SceneObject& parent) {
  auto& row = Tile(parent, "SendMessageUpwards", rowSize).Object();
  auto& item = row.Add<SwitchItem>();
  Pin(Icon(row, "shapes/ring", radioSide, ui::creamLip), Anchor::Right, radioInset);
  auto& chosen = Hidden(Rim(row, "chosen", ui::blue.base)).Object();
  // The disc has the size and inset of the grey ring, so it covers it. The rim, the disc and the
  // tick all hang from `chosen`, so one mark shows or hides them together.
  Icon(Pin(Icon(chosen, "shapes/disc", radioSide, ui::blue.base), Anchor::Right, radioInset).Object(),
       "icons/tick", 38);

  item.iconCountry = Pin(PictureSlot(row, "flag", {114, 76}), Anchor::Left, {34, 0});
  item.countryTxt = Pin(LeftLabel(row, "name", {}, textWidth, 42), Anchor::TopLeft, {textLeft, 30});
  auto& logos = Row(row, "logos", {.size = {textWidth, logoSide}, .spacing = 14, .alignment = Anchor::Left});
  // Cuts off the logos that do not fit. Six take 6 * 60 + 5 * 14 = 430 of the 470, and a seventh
  // would reach 504.
  logos.Add<RectMask>();
  item.goCountryItem = Pin(logos, Anchor::BottomLeft, {textLeft, 28});
  // A child of the row and not of `logos`, so that it takes up no place among them.
  item.icon_Pay = Hidden(PictureSlot(row, "logo", Vec2(logoSide)));

  auto& toggle = row.Add<Toggle>();
  toggle.mark = chosen;
  toggle.onValueChanged.Bind(item, &SwitchItem::SendMessageUpwards);
  return row;
}

}  // namespace

void BuildCountrySwitch(SceneObject& root) {
  auto& window = root.Add<UISwitchRegin>();
  auto& body = Dialog(root, {.title = "title_country", .hue = ui::blue});
  Bound(CloseButton(body, "Close"), window, &UISwitchRegin::Close);

  window.content = ScrollList(body, "countries", {ui::dialogRoom, listHeight});
  window.content->Add<ToggleGroup>();
  // Kept under `root`, outside the list's content, so that it neither scrolls nor counts as a
  // country.
  window.itemPre = Hidden(CountryRow(root));
  Bound(TextButton(body, "OnButtonClickConfirm", "confirm"), window, &UISwitchRegin::OnButtonClickConfirm);
}

}  // namespace content
