/*
 * Builds the main withdrawal page: the balance card, the grids of providers and amounts, and the
 * footer with the amount and the withdraw button. `UIRBWithdrawCash` is the window on `root`, and
 * it points to a `Body` component on the page's body, which receives nearly all the parts.
 * Everything under the balances hangs from one object, `goContent`. The grids start empty, with a
 * hidden tile for each kept beside them as a template.
 */
#include "content/withdrawal/pieces.h"
#include "content/withdrawal/withdrawal_windows.h"
#include "engine/canvas/controls/toggle.h"
#include "reward_ui/withdrawal/page/country_code.h"
#include "reward_ui/withdrawal/page/ui_rb_withdraw_cash.h"
#include "reward_ui/withdrawal/page/ui_withdraw_cash_root_with_items.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;
using Body = UIWithdrawCashRootWithItems;

constexpr float balanceHeight = 476;
constexpr float cardRoom = ui::pageRoom - 2 * cardInset;
// As wide as an amount tile, so that the columns of both grids line up.
constexpr Vec2 tabSize{amountTileSize.x, 136};
constexpr Vec2 amountFieldSize{420, 140};
constexpr float currencyWidth = 104;

void BuildCountryButton(SceneObject& card, Body& body) {
  auto& pill = Pin(Pill(card, "OnButtonClickSwitch", {330, 88}, ui::mist), Anchor::TopRight, {36, 30});
  Bound(Pressable(pill), body, &Body::OnButtonClickSwitch);
  body.iconCountry = Pin(PictureSlot(pill.Object(), "flag", {66, 44}), Anchor::Left, {26, 0});
  // The insets clear the flag, which ends at 26 + 66 = 92, and the chevron, which takes 26 + 32 =
  // 58 at the right.
  body.switchCity = Fill(Label(pill.Object(), "switchCity", {}, {.fontSize = 34}), {100, 20, 62, 20});
  Pin(Icon(pill.Object(), "icons/chevron", 32, ui::blue.base), Anchor::Right, {26, 0});
}

// Gives the amount's label, with its title pinned 60 above it. The width is half the card's room
// less 20. The left one thus ends 20 before the card's middle, and the right one, which starts 20
// after it, ends at the card's inset.
Text& SideBalance(SceneObject& card, Words title, float left) {
  const float width = cardRoom / 2 - 20;
  Pin(LeftLabel(card, "title", std::move(title), width, 30, ui::mutedInk), Anchor::BottomLeft, {left, 88});
  return Pin(LeftLabel(card, "cash", {}, width, 44), Anchor::BottomLeft, {left, 28});
}

void BuildBalances(SceneObject& root, Body& body) {
  auto& card = Pin(Card(root, "balances", {ui::pageRoom, balanceHeight}), Anchor::Top);
  body.goBalanceRoot = card;
  Pin(LeftLabel(card, "title", "balance", 480, ui::smallText, ui::mutedInk), Anchor::TopLeft,
      {cardInset, 52});
  BuildCountryButton(card, body);
  body.rnBalanceMoney = Pin(LeftLabel(card, "money", {}, cardRoom, 100), Anchor::TopLeft, {cardInset, 112});
  body.rnBalanceCoin = CoinCount(card, cardRoom, 40);
  // The pair is 40 * 1.35 = 54 high, so it ends at 298. The divider is at 476 - 150 = 326, which
  // leaves 28 between them.
  Pin(*body.rnBalanceCoin->Object().Parent(), Anchor::TopLeft, {cardInset, 244});
  Pin(Divider(card, cardRoom), Anchor::Bottom, {0, 150});
  body.udAvailableAmount = SideBalance(card, "available", cardInset);
  body.udPendingAmount = SideBalance(card, "pending", ui::pageRoom / 2 + 20);
}

// Unlike an amount, a provider is a plain button: its press goes to its own `CountryCode`, which
// also holds the mark to show when it is chosen.
SceneObject& ProviderTab(SceneObject& parent) {
  auto& tile = Tile(parent, "OnButtonClick", tabSize).Object();
  auto& tab = tile.Add<CountryCode>();
  tab.chosenMark = Rim(tile, "chosen", ui::blue.base).Object();
  tab.icon = Pin(PictureSlot(tile, "logo", {84, 84}), Anchor::Left, {28, 0});
  tab.countryTxt = Fill(LeftLabel(tile, "name", {}, tabSize.x, 40), {132, 16, 24, 16});
  Bound(tile.Add<Button>(), tab, &CountryCode::OnButtonClick);
  return tile;
}

/// A heading, a grid of two columns, and the note that stands in for an empty grid. Gives the grid.
SceneObject& Section(SceneObject& list, Words title, Vec2 cellSize, Words whenEmpty, Ref<SceneObject>& note) {
  auto& section = Column(list, "section", {.size = {ui::pageRoom, 0}, .spacing = 20});
  LeftLabel(section, "heading", std::move(title), ui::pageRoom - 20, 42);
  // The second result of this function, written through the reference: the caller's field points
  // to the note once this returns.
  note = Label(section, "note", std::move(whenEmpty),
               {.size = {ui::pageRoom - 20, 120}, .fontSize = 38, .color = ui::mutedInk})
             .Object();
  auto& grid = Grid(section, "grid", 2, cellSize);
  // The fitter must let go of the width, or it would replace the page's width set below. The
  // height is left to it, so the 0 does not last.
  grid.Get<ContentSizeFitter>()->fitWidth = false;
  grid.SetSize({ui::pageRoom, 0});
  return grid;
}

void BuildChoices(SceneObject& root, Body& body) {
  auto& list = ScrollAboveFooter(root, balanceHeight + ui::lip, 40);
  body.countryGroup = Section(list, "pay_to", tabSize, "no_providers", body.noProvidersNote);
  body.goContent_trans = Section(list, "amount", amountTileSize, "no_amounts", body.noItemsNote);
  // Only the amounts are toggles, so only their grid needs a group.
  body.goContent_trans->Add<ToggleGroup>();

  // Both templates hang from `root` and not from the grids, so an empty grid really has no
  // children.
  body.goCountryItem = Hidden(ProviderTab(root));
  auto& tile = Hidden(AmountTileLook(root, "ToggleChange"));
  // Tells the page of the choice. The tile's own handlers, which change its look, were already
  // bound in `AmountTileLook`.
  tile.GetToggle().onValueChanged.Bind(body, &Body::ToggleChange);
  body.goItem = tile.Object();
}

void BuildAmountBar(SceneObject& footer, Body& body) {
  auto& amount = Pin(Group(footer, "amount", amountFieldSize), Anchor::Left, {ui::margin, 0});
  // Switches between the two children below by position: 0 is the field to type in, 1 the fixed
  // amount. Anything else put into `amount` would become a further choice.
  body.uISwitchChild = amount.Add<OrvixUI::UISwitchChild>();
  // It takes any text: were it to drop the point of "1.5", the player would withdraw 15.
  auto& input = InputBox(amount, "customAmount",
                         {.size = amountFieldSize, .placeholder = "amount", .indent = currencyWidth});
  input.characterLimit = 12;
  input.disabledTint = ui::usedUp;
  body.customWithdrawalAmountInput = input;
  auto& fixed = Hidden(Plate(amount, "fixedAmount", amountFieldSize, ui::mist)).Object();
  // The text starts at 30 + 104 = 134. The currency, 30 in from the same edge and 92 wide, ends at
  // 122, so 12 stay free between them.
  body.curAmount =
      Fill(LeftLabel(fixed, "curAmount", {}, amountFieldSize.x, 52), {30 + currencyWidth, 32, 24, 32});
  // A child of the footer and not of `amount`, so it stays in view whichever of the two is shown.
  // It is added later so as to lie on top of them.
  body.amountCurrency =
      Pin(LeftLabel(footer, "currency", {}, currencyWidth - 12, ui::smallText, ui::mutedInk), Anchor::Left,
          {ui::margin + 30, 0});

  // Next to the field's 420, this width leaves 124 of the footer's 1080 for the margins and the
  // gap.
  Pin(TextButton(footer, UIWithdrawCashRootWithItems::Buttons::btnWithdrawCash, "withdraw_button",
                 {.size = {536, 156}}),
      Anchor::Right, {ui::margin, 0});
}

}  // namespace

void BuildWithdrawalPage(SceneObject& root) {
  auto& window = root.Add<UIRBWithdrawCash>();
  const PageParts page = Page(root, "title_withdraw", balanceHeight - 80);
  BackButton(page.bar, UIRBWithdrawCash::Buttons::BtnClose);
  HistoryButton(page.bar, UIRBWithdrawCash::Buttons::BtnRecord);

  auto& body = page.body.Add<Body>();
  window.uIWithdrawCashRootWithItems = body;
  BuildBalances(page.body, body);
  // Fills the whole body, so that distances measured from the body's top, such as the list's start
  // below the balances, hold inside it too. The footer is also built in it, so hiding this one
  // object leaves just the balances.
  body.goContent = Fill(Group(page.body, "choices"));
  BuildChoices(*body.goContent, body);
  BuildAmountBar(Footer(*body.goContent), body);
}

}  // namespace content
