/*
 * Builds the text input and the dropdown on a `Tile`, which already takes presses. The visible
 * parts are made as children and then handed to the control through its fields. The focus mark,
 * the list and the row template start hidden.
 */
#include "content/kit/fields.h"

#include "content/kit/placing.h"
#include "content/kit/shapes.h"

namespace kit {
namespace {

namespace ui = theme::ui;

constexpr float textInset = 30;
constexpr float markSide = 40;
constexpr int fieldText = 42;

Text& FieldLabel(SceneObject& parent, std::string name, Words words = {}, Color color = ui::ink) {
  return Label(parent, std::move(name), std::move(words),
               {.fontSize = fieldText, .color = color, .alignment = Anchor::Left});
}

/// A text with a mark at its right, as the closed dropdown and each of its rows show.
Text& Choice(SceneObject& parent, const std::string& markArt, Color markColor) {
  // The right margin is 30 + 40 + 10 = 80. The mark reaches 26 + 40 = 66 units in from that edge,
  // so 14 stay free between the two.
  auto& label = Fill(FieldLabel(parent, "label"), {textInset, 22, textInset + markSide + 10, 22});
  // `Icon` names its object after the art, so the name is replaced by one that is the same for
  // both marks.
  Pin(Icon(parent, markArt, markSide, markColor), Anchor::Right, {textInset - 4, 0}).Object().name = "mark";
  return label;
}

}  // namespace

InputField& InputBox(SceneObject& parent, std::string name, FieldStyle style) {
  auto& box = Tile(parent, std::move(name), style.size).Object();
  // The label and the placeholder both fill this group, so typed text starts where the placeholder
  // did, right of any prefix.
  auto& line = Fill(Group(box, "line"), {textInset + style.indent, 10, textInset, 10});
  auto& label = Fill(FieldLabel(line, "label"));
  // `Label` turns both on for a text with a width. Typed text must keep its size and stay on one
  // line.
  label.bestFit = label.wrap = false;
  return box.Add<InputField>([&](InputField& field) {
    field.label = label;
    field.placeholder = Fill(FieldLabel(line, "placeholder", style.placeholder, ui::faintInk));
    field.focusMark = Hidden(Rim(box, "focus", ui::blue.base)).Object();
    field.contentType = style.content;
  });
}

Dropdown& DropdownBox(SceneObject& parent, std::string name, Vec2 size) {
  auto& box = Tile(parent, std::move(name), size).Object();
  auto& dropdown = box.Add<Dropdown>();
  dropdown.caption = Choice(box, "icons/chevron", ui::blue.base);

  auto& list = Hidden(Tile(box, "list", size)).Object();
  Rim(list, "focus", ui::blue.base);
  auto& row = Hidden(Plate(list, "row", {size.x, 100}, ui::white));
  // `Plate` makes an image that ignores presses, but a row has to be chosen by one.
  row.raycastTarget = true;
  Choice(row.Object(), "icons/tick", ui::green.base);
  dropdown.list = list;
  dropdown.rowTemplate = row.Object();
  return dropdown;
}

}  // namespace kit
