/*
 * Builds the form for the player's account details, and the dialog that confirms a sent request.
 * The form has a fixed summary at the top, a scrolling list of input rows, and a footer with the
 * submit button. `UIRBWithdraw` is added first, and the helpers fill its fields as they create the
 * labels, rows and switch. Some rows are found by their position under a parent, so the order in
 * which they are built matters.
 */
#include "content/kit/idle_motion.h"
#include "content/withdrawal/pieces.h"
#include "content/withdrawal/withdrawal_windows.h"
#include "reward_ui/withdrawal/form/ui_rb_withdraw.h"
#include "reward_ui/withdrawal/form/ui_withdraw_success.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;
using Content = InputField::Content;

constexpr float summaryHeight = 400;
constexpr float cardRoom = ui::pageRoom - 2 * cardInset;
constexpr Vec2 fieldSize{ui::pageRoom, 128};
// The field's 128 plus 62 above it for the label, 190 in all.
constexpr Vec2 rowSize{ui::pageRoom, fieldSize.y + 62};
constexpr float prefixWidth = 120;

void BuildSummary(SceneObject& body, UIRBWithdraw& form) {
  auto& card = Pin(Card(body, "summary", {ui::pageRoom, summaryHeight}), Anchor::Top);
  form.icon = Pin(PictureSlot(card, "logo", {136, 136}), Anchor::TopRight, {cardInset, 56});
  // Leaves 160 at the right for the logo: its 136 and a gap of 24.
  const float width = cardRoom - 160;
  form.payName =
      Pin(LeftLabel(card, "payName", {}, width, 42, ui::mutedInk), Anchor::TopLeft, {cardInset, 44});
  form.amountText = Pin(LeftLabel(card, "amount", {}, width, 100), Anchor::TopLeft, {cardInset, 104});
  Pin(Divider(card, cardRoom), Anchor::Bottom, {0, 150});

  Pin(LeftLabel(card, "title", "balance", cardRoom / 2, 30, ui::mutedInk), Anchor::BottomLeft,
      {cardInset, 88});
  // The money takes the left half and the coins the right, each 20 short of the middle, so long
  // amounts stay 40 apart.
  form.rnBalanceMoney =
      Pin(LeftLabel(card, "money", {}, cardRoom / 2 - 20, 44), Anchor::BottomLeft, {cardInset, 28});
  form.rnBalanceCoin = CoinCount(card, cardRoom / 2 - 20, 40);
  // `CoinCount` gives the label, but the coin beside it belongs to the same parent. Moving the
  // parent keeps the two together.
  Pin(*form.rnBalanceCoin->Object().Parent(), Anchor::BottomRight, {cardInset, 30});
}

// The label sits at the top of the row, and the caller pins its control to the bottom. `FieldRow`
// passes no words, so its labels start empty.
SceneObject& LabelledRow(SceneObject& parent, std::string name, Words label = {}) {
  auto& row = Group(parent, std::move(name), rowSize);
  Pin(LeftLabel(row, "label", std::move(label), rowSize.x - 20, 38), Anchor::Top);
  return row;
}

InputField& FieldRow(SceneObject& parent, const std::string& name, FieldStyle style) {
  // Every field has the one size, whatever the caller's style says. The style is a copy, so the
  // caller's own is untouched.
  style.size = fieldSize;
  auto& field = Pin(InputBox(LabelledRow(parent, name + "Row"), name, std::move(style)), Anchor::Bottom);
  field.characterLimit = 254;
  return field;
}

/// In the order of `UIRBWithdraw::Row`. Gives the phone number's field.
InputField& RowsOfEachKind(SceneObject& parent, float phoneIndent) {
  FieldRow(parent, "text", {.placeholder = "type_here"});
  auto& phone = FieldRow(parent, "phone",
                         {.content = Content::Phone, .placeholder = "digits_only", .indent = phoneIndent});
  FieldRow(parent, "email", {.content = Content::Email, .placeholder = Plain("name@example.com")});
  FieldRow(parent, "number", {.content = Content::Digits, .placeholder = "digits_only"});
  return phone;
}

void BuildRows(SceneObject& list, UIRBWithdraw& form) {
  auto& rows = Column(list, "rows");
  // The first four children are the account's rows, at 0 to 3. The name and the document rows must
  // stay after them, or those positions would shift.
  form.accountTypeRoot = rows;
  auto& phone = RowsOfEachKind(rows, prefixWidth).Object();
  // The prefix is a child of the phone's field, so it comes and goes with it. Its height, 128 - 32
  // = 96, leaves 16 above and below, the same as at its left.
  auto& prefix =
      Pin(Plate(phone, "prefix", {prefixWidth, fieldSize.y - 32}, ui::mist, 20), Anchor::Left, {16, 0})
          .Object();
  form.phoneNum = Label(prefix, "phoneNum", Plain("+"), {.size = {prefixWidth - 16, 0}, .fontSize = 42});

  form.fullName = FieldRow(rows, "fullName", {.placeholder = "type_here"});
  form.dropdown =
      Pin(DropdownBox(LabelledRow(rows, "documentTypeRow", "document_type"), "dropdown", fieldSize),
          Anchor::Bottom);
  form.dropdown->onValueChanged.Bind(form, &UIRBWithdraw::GetRequestValue);

  // A plain group, not a column: its four rows lie on one spot and take the room of one. The
  // switch added below picks among them.
  auto& documentId = Group(rows, "documentIdRow", rowSize);
  // No prefix is built here, so the phone's field needs no indent, and the returned field is not
  // used.
  RowsOfEachKind(documentId, 0);
  form.uISwitchChild = documentId.Add<OrvixUI::UISwitchChild>();
}

}  // namespace

void BuildAccountForm(SceneObject& root) {
  auto& form = root.Add<UIRBWithdraw>();
  const PageParts page = Page(root, "title_account", summaryHeight - 80);
  // A lambda, because this `Close` takes an argument and the button has none to give.
  Bound(BackButton(page.bar, "Close"), form, [](UIRBWithdraw& window) { window.Close(false); });
  Bound(HistoryButton(page.bar, "BtnWithdrawalRecord"), form, &UIRBWithdraw::BtnWithdrawalRecord);

  BuildSummary(page.body, form);
  // The list starts just below the summary card and its lip. The advice goes into the same list,
  // so it scrolls with the rows.
  auto& list = ScrollAboveFooter(page.body, summaryHeight + ui::lip, 40);
  BuildRows(list, form);
  Paragraph(
      list, "advice", "check_details",
      {.size = {ui::pageRoom - 20, 0}, .fontSize = 32, .color = ui::mutedInk, .alignment = Anchor::Left});
  Bound(TextButton(Footer(page.body), "OnButtonClickWithdrawal", "submit", {.size = {800, 156}}), form,
        &UIRBWithdraw::OnButtonClickWithdrawal);
}

void BuildWithdrawalSuccess(SceneObject& root) {
  auto& window = root.Add<UIWithdrawSuccess>();
  auto& body = Dialog(root, {.title = "title_request_sent", .hue = ui::green});

  auto& stage = Group(body, "stage", {ui::dialogRoom, 350});
  Sunburst(stage, 460, ui::yellow.base);
  auto& seal = Icon(stage, "shapes/disc", 220, ui::green.base).Object();
  RaisedIcon(seal, "icons/tick", 130, ui::green);
  // The motion is on the seal, so the tick, its child, breathes along while the sunburst behind
  // stays still.
  seal.Add<IdleMotion>().breath = 0.025f;
  Paragraph(body, "message", "request_in_review", {.fontSize = 42});

  // The invitation hangs above the link, and is hidden with it.
  auto& link = Label(body, "OnButtonClick", {},
                     {.size = {ui::dialogRoom, 170}, .fontSize = ui::smallText, .color = ui::blue.dark});
  Pin(Label(link.Object(), "invitation", "join_group", {.fontSize = 32, .color = ui::mutedInk}), Anchor::Top,
      {0, 8});
  window.httpsTxt = link;
  // The label itself is the button, so the whole 170 of its height takes the press, the invitation
  // included.
  Bound(Pressable(link), window, &UIWithdrawSuccess::OnButtonClick);
  Bound(TextButton(body, "Close", "done"), window, &UIWithdrawSuccess::Close);
}

}  // namespace content
