/*
 * Builds the dialog that lists other games: one large bar on top, a scrolling list, and a note for
 * when there is nothing to list. ProductBar makes both the large bar and the row template, so the
 * two differ just in height and title size. The bars start hidden and without texts, which are
 * filled in later through the CellReferralBar fields.
 */
#include "content/kit/kit.h"
#include "content/reward/reward_windows.h"
#include "engine/canvas/rect_mask.h"
#include "reward_ui/referral/cell_referral_bar.h"
#include "reward_ui/referral/ui_pop_product_referral.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

constexpr float inset = 24;
constexpr Vec2 getButtonSize{156, 92};

CellReferralBar& ProductBar(SceneObject& parent, float height, int titleSize) {
  auto& tile = Tile(parent, "OnButtonClick", {ui::dialogRoom, height}).Object();
  auto& bar = tile.Add<CellReferralBar>();
  const float iconSide = height - 2 * inset;
  // The stand-in for an icon that has not arrived.
  bar.icon = Pin(Icon(tile, "pictures/unknown_app", iconSide), Anchor::Left, {inset, 0});

  // Icon and margins together make this equal to the height: 136 + 48 = 184 for a row.
  const float left = iconSide + 2 * inset;
  // What remains beside the button. The added 8 narrows the gap before the button from 24 to 16.
  const float width = ui::dialogRoom - left - getButtonSize.x - 2 * inset + 8;
  bar.name =
      Pin(Label(tile, "name", {}, {.size = {width, 0}, .fontSize = titleSize, .alignment = Anchor::Left}),
          Anchor::TopLeft, {left, inset});
  // The name was given no height, so its real one is read back here. If it is 50 in a tile of 184,
  // the description starts at 74 and is 184 - 74 - 24 + 6 = 92 high.
  const float below = inset + bar.name->Object().Size().y;
  bar.description = Pin(Label(tile, "description", {},
                              {.size = {width, height - below - inset + 6},
                               .fontSize = 30,
                               .color = ui::mutedInk,
                               .alignment = Anchor::TopLeft}),
                        Anchor::TopLeft, {left, below});
  // A store's text may be too long for the tile at any size, and would run over the next ones.
  for (const auto& label : {bar.name, bar.description}) label->Object().Add<RectMask>();

  // The whole tile is the button; this only says so.
  auto& get = Pin(Glossy(tile, "get", getButtonSize, ui::green, 0.7f), Anchor::Right, {inset, 0}).Object();
  Caption(get, "get_game", 34, ui::green, {14, 8, 14, 18});
  // The button is on the tile, so a press anywhere on it reaches the bar's handler.
  Bound(tile.Add<Button>(), bar, &CellReferralBar::OnButtonClick);
  return bar;
}

}  // namespace

void BuildReferralList(SceneObject& root) {
  auto& window = root.Add<UIPopProductReferral>();
  auto& body = Dialog(root, {.title = "more_games", .hue = ui::blue});
  Bound(CloseButton(body, "Close"), window, &UIPopProductReferral::Close);

  window.bigBar = Hidden(ProductBar(body, 250, 48));
  window.content = ScrollList(body, "rows", {ui::dialogRoom, 610});
  // The row template hangs on the root and not in the body, so it takes no room in the dialog or
  // in the list.
  window.preGo = Hidden(ProductBar(root, 184, 40)).Object();
  window.emptyNote =
      Pin(Label(body, "empty", "no_more_games", {.size = {640, 160}, .color = ui::mutedInk}), Anchor::Center)
          .Object();
}

}  // namespace content
