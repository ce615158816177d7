/*
 * The pieces that the withdrawal's windows share: labels, the coin with its count, the amount
 * tile, the footer and the list above it. Most give the component that a caller goes on to fill or
 * bind, rather than the object that holds it. The amount tile is the largest: one
 * `UIWithdrawCashItem` holds its texts, and a `Toggle` on the same object drives its chosen look.
 * The page uses the tile as a template, and the tutorial shows one as a sample.
 */
#include "content/withdrawal/pieces.h"

#include "engine/canvas/controls/toggle.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

constexpr float footerHeight = 248;
constexpr float tileInset = 28;
constexpr float tileRoom = amountTileSize.x - 2 * tileInset;
constexpr int valueText = 62;
constexpr Vec2 limitSize{104, 44};
constexpr Vec2 limitInset{16, 16};

SceneObject& ChosenLook(SceneObject& tile) {
  auto& look = Fill(Plate(tile, "chosen", {}, Mix(ui::yellow.light, ui::yellow.base, 0.6f))).Object();
  // Covers the upper half only: it starts 14 from the top and stops 236 / 2 = 118 from the bottom,
  // so it is 104 high.
  Fill(Plate(look, "sheen", {}, ui::white.WithAlpha(0.22f), 22), {14, 14, 14, amountTileSize.y / 2});
  Rim(look, "rim", ui::yellow.dark);
  // Has the size and inset of `txtLeftTip`, and so lies exactly behind that text.
  Pin(Pill(look, "limit", limitSize, ui::yellow.dark), Anchor::TopRight, limitInset);
  return Hidden(look);
}

/// The value is white on a chosen tile, and needs an outline to be read there.
void OutlineValue(Text& value, bool isChosen) {
  // The width follows the size of the text, so a change of `valueText` keeps the outline in
  // proportion.
  value.outlineWidth = isChosen ? valueText * ui::textOutline : 0;
}

void AddPrice(SceneObject& tile, UIWithdrawCashItem& item) {
  // The tile puts the price at fixed offsets from this point.
  auto& origin = Pin(Group(tile, "priceOrigin"), Anchor::Center, {115.6f, -26});
  auto& price = Group(origin, "Consume", {tileRoom, 48});
  item.Consume = price;
  item.coins = CoinCount(price, 300, 32);
  // The coins' 300 and the 120 of `remainTimes` make 420, which fits in the row's 482 - 2 * 28 =
  // 426.
  Pin(*item.coins->Object().Parent(), Anchor::Left);
  item.remainTimes =
      Pin(Label(price, "remainTimes", {},
                {.size = {120, 0}, .fontSize = 30, .color = ui::mutedInk, .alignment = Anchor::Right}),
          Anchor::Right);

  // This label ends at 28 + 186 = 214, and the commission starts at 482 - 28 - 236 = 218. With 4
  // between them, neither can be widened without narrowing the other.
  item.ConsumeCoins =
      Pin(LeftLabel(tile, "ConsumeCoins", {}, 186, 24, ui::mutedInk), Anchor::BottomLeft, {tileInset, 14});
  // Two numbers without a space between them, which must shrink rather than break.
  item.ConsumeCoins->minFontSize = 12;
  item.commission =
      Pin(Label(tile, "commission", {},
                {.size = {236, 0}, .fontSize = 24, .color = ui::mutedInk, .alignment = Anchor::Right}),
          Anchor::BottomRight, {tileInset, 14});
}

}  // namespace

Text& LeftLabel(SceneObject& parent, std::string name, Words words, float width, int fontSize, Color color) {
  return Label(parent, std::move(name), std::move(words),
               {.size = {width, 0}, .fontSize = fontSize, .color = color, .alignment = Anchor::Left});
}

Text& CoinCount(SceneObject& parent, float width, int fontSize) {
  // The coin is a little taller than the text. At a font size of 40 its side is 54, and the label
  // gets the width less 64.8, which leaves 10.8 between the two.
  const float side = static_cast<float>(fontSize) * 1.35f;
  auto& pair = Group(parent, "coinCount", {width, side});
  Pin(Icon(pair, "pictures/coin", side), Anchor::Left);
  return Pin(LeftLabel(pair, "coins", {}, width - side * 1.2f, fontSize, ui::mutedInk), Anchor::Right);
}

CountryPicture& PictureSlot(SceneObject& parent, std::string name, Vec2 size) {
  return Group(parent, std::move(name), size).Add<CountryPicture>();
}

UIWithdrawCashItem& AmountTileLook(SceneObject& parent, std::string name) {
  auto& face = Tile(parent, std::move(name), amountTileSize);
  auto& tile = face.Object();
  auto& item = tile.Add<UIWithdrawCashItem>();
  auto& toggle = tile.Add<Toggle>();
  // Made before the texts, so that they lie on the chosen plate and not under it.
  toggle.mark = ChosenLook(tile);
  toggle.pressedScale = 0.97f;
  toggle.disabledTint = ui::usedUp;

  item.txtValue = Pin(Label(tile, "txtValue", {}, {.size = {tileRoom, 0}, .fontSize = valueText}),
                      Anchor::Center, {0, 20});
  item.txtValue->outlineColor = ui::yellow.dark;
  item.txtLeftTip =
      Pin(Label(tile, "txtLeftTip", {}, {.size = limitSize, .fontSize = 26}), Anchor::TopRight, limitInset);
  // Ends at 28 + 310 = 338, short of the limit in the corner, which starts at 482 - 16 - 104 =
  // 362.
  item.typedMark = Pin(LeftLabel(tile, "typedMark", "own_amount", 310, 26, ui::blue.dark), Anchor::TopLeft,
                       {tileInset, 21})
                       .Object();
  AddPrice(tile, item);

  toggle.onValueChanged.Bind(item, &UIWithdrawCashItem::RefrshColor);
  // A second handler on the same toggle, bound to the text itself, so that each tile outlines its
  // own value.
  toggle.onValueChanged.Bind(*item.txtValue, OutlineValue);
  return item;
}

Button& HistoryButton(SceneObject& bar, std::string name) {
  return Pin(TextButton(bar, std::move(name), "history", {ui::blue, {224, 104}}), Anchor::Right,
             {ui::margin, 0});
}

SceneObject& Footer(SceneObject& body) {
  auto& footer = Pin(Plate(body, "footer", {1080, footerHeight}, ui::white, 1), Anchor::Bottom).Object();
  Pin(Divider(footer, 1080), Anchor::Top);
  return footer;
}

SceneObject& ScrollAboveFooter(SceneObject& body, float top, float spacing) {
  auto& column = ScrollList(body, "list", {ui::pageRoom, 0}, spacing);
  column.Get<LayoutGroup>()->padding = {.top = ui::gap, .bottom = ui::gap};
  // The parent is the view that the column scrolls in. Filling it replaces the height of 0 given
  // above, and the bottom inset keeps the last row from ending up behind the footer.
  Fill(*column.Parent(), {.top = top, .bottom = footerHeight});
  return column;
}

}  // namespace content
