/*
 * Builds the page that lists past withdrawals: a card of tabs, a recycling list below it, and two
 * notes for when there is nothing to list. The tab and the order row are each built once, with
 * their texts left empty. `UIWithdrawRecord` receives the tab group, the list and both notes, and
 * the list receives its content and its row template. Both notes start hidden.
 */
#include "content/withdrawal/pieces.h"
#include "content/withdrawal/withdrawal_windows.h"
#include "engine/canvas/controls/recycling_list.h"
#include "engine/canvas/rect_mask.h"
#include "reward_ui/withdrawal/history/cell_record.h"
#include "reward_ui/withdrawal/history/ui_withdraw_record.h"
#include "ui/layout/ui_layout_fill.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

constexpr float tabsHeight = 128;
constexpr float rowInset = 36;
constexpr Vec2 statusSize{290, 64};

OrvixUI::UIGroupTab& BuildTabs(SceneObject& body) {
  auto& card = Pin(Card(body, "tabCard", {ui::pageRoom, tabsHeight}), Anchor::Top);
  auto& tabs = Row(card, "tabs", {.spacing = 0});
  // A single tab, half a page wide, to match the two that `maxCount` allows side by side. Its
  // plate is clear, so it gives the press an area without being seen.
  auto& tab = Pressable(Plate(tabs, "OnTabChange", {ui::pageRoom / 2, tabsHeight}, ui::clear)).Object();
  auto& line = Fill(Plate(tab, "line", {}, ui::mist, 24), Insets::All(12)).Object();
  Pin(Pill(line, "stroke", {140, 10}, ui::blue.base), Anchor::Bottom);
  Fill(Label(tab, "Txt", {}, {.fontSize = 42}), Insets::All(34));
  tabs.Add<OrvixUI::UILayoutFill>().maxCount = 2;
  return tabs.Add<OrvixUI::UIGroupTab>();
}

void StatusTag(SceneObject& parent, Words words, const Hue& hue) {
  auto& tag = Pill(parent, "tag", statusSize, hue.light.WithAlpha(0.35f)).Object();
  Fill(Label(tag, "label", std::move(words), {.fontSize = 32, .color = hue.dark}), {20, 10, 20, 10});
}

// The row's parts are handed to its `CellRecord`. The amount and the status are at the top, the
// time and the country at the bottom, all `rowInset` from the sides.
SceneObject& OrderRow(SceneObject& parent) {
  auto& row = Tile(parent, "order", {ui::pageRoom, 184}).Object();
  auto& cell = row.Add<CellRecord>();
  cell.money = CoinCount(row, 600, ui::bodyText);
  // `CoinCount` makes a muted label, but here the amount is the main figure of the row.
  cell.money->color = ui::ink;
  Pin(*cell.money->Object().Parent(), Anchor::TopLeft, {rowInset, 30});
  cell.times = Pin(LeftLabel(row, "times", {}, 600, 32, ui::mutedInk), Anchor::BottomLeft, {rowInset, 30});
  cell.country =
      Pin(Label(row, "country", {}, {.size = {statusSize.x, 0}, .fontSize = 32, .color = ui::mutedInk}),
          Anchor::BottomRight, {rowInset, 30});

  // The switch clamps, so the two ends serve every status that the game does not know.
  auto& status = Pin(Group(row, "status", statusSize), Anchor::TopRight, {rowInset, 30});
  // The position of a tag is its index in the switch: 1 is completed and 2 is in review. An index
  // of 7 is clamped to 3 and one of -1 to 0, and both read as unknown. A new status has to go
  // between the two ends.
  StatusTag(status, "status_unknown", ui::slate);
  StatusTag(status, "tab_Completed", ui::green);
  StatusTag(status, "tab_Reviewing", ui::yellow);
  StatusTag(status, "status_unknown", ui::slate);
  cell.uISwitchChild = status.Add<OrvixUI::UISwitchChild>();
  return row;
}

RecyclingList& BuildList(SceneObject& body) {
  // Starts below the tabs and their lip, and fills the rest of the body.
  auto& view = Fill(Group(body, "list"), {.top = tabsHeight + ui::lip});
  // An unseen image gives the view a surface of its own, also where no row covers it.
  view.Add<Image>().color = ui::clear;
  view.Add<RectMask>();
  auto& list = view.Add<RecyclingList>();
  // It has no height yet. Being pinned at the top, it extends downwards once it is given one.
  list.content = Pin(Group(view, "content", {ui::pageRoom, 0}), Anchor::Top);
  // Hidden, and built outside the view, so it is not itself one of the rows in the content.
  list.rowTemplate = Hidden(OrderRow(body));
  list.spacing = 20;
  list.padding = {.top = ui::gap, .bottom = ui::margin};
  return list;
}

SceneObject& Note(SceneObject& body, Words words) {
  auto& note = Column(body, "note");
  Icon(note, "icons/receipt", 240, ui::creamLip);
  Paragraph(note, "text", std::move(words), {.color = ui::mutedInk});
  // Both notes are centred on the same spot, so only one should be shown at a time.
  return Hidden(Pin(note, Anchor::Center, {0, 100}));
}

}  // namespace

void BuildWithdrawalHistory(SceneObject& root) {
  auto& window = root.Add<UIWithdrawRecord>();
  const PageParts page = Page(root, "history", tabsHeight / 2);
  Bound(BackButton(page.bar, "Close"), window, &UIWithdrawRecord::Close);
  window.groupTab = BuildTabs(page.body);
  window.loopScrollRect = BuildList(page.body);
  window.emptyNote = Note(page.body, "history_empty");
  window.failedNote = Note(page.body, "history_failed");
}

}  // namespace content
