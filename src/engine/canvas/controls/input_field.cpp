/*
 * Feeds presses, drags and keyboard input to a text editor and mirrors its characters in the
 * label, the caret and the selection bar. Every change of text goes through `TakeEditedValue`,
 * which stores it, redraws and only then reports it. Editing starts on selection or a press and
 * ends on Enter, Escape, deselection, disabling or the loss of usability. `Show` repeats the
 * drawing at each late update, because the caret blinks and the scroll follows it.
 */
#include "engine/canvas/controls/input_field.h"

#include "engine/canvas/events/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/core/clock.h"
#include "engine/core/utf8.h"
#include "engine/platform/clipboard.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float caretWidth = 4;
constexpr double blinkSeconds = 1.06;
constexpr float selectionAlpha = 0.25f;

}  // namespace

void InputField::SetValue(std::string_view text) {
  if (text == value) return;
  editor.Assign(text);
  TakeEditedValue();
}

void InputField::TakeEditedValue() {
  const std::string edited = Utf8::Encode(editor.Characters());
  // Caret moves and refused input end here, so listeners hear of real changes only.
  if (edited == value) return;
  value = edited;
  Show();
  // Passes the local copy, so a listener that sets the value again does not alter the text it was
  // given.
  onValueChanged.Raise(edited);
}

void InputField::OnSelect(const SelectionEvent&) {
  if (IsUsable()) editing = {true, Clock::Now()};
}

void InputField::OnDeselect(const SelectionEvent&) { EndEditing(); }

void InputField::EndEditing() {
  // Clears the flag before raising, so that Enter followed by a deselection reports the end once,
  // and a listener already sees the field as not editing.
  if (std::exchange(editing->isOn, false)) onEndEdit.Raise(std::string(value));
}

void InputField::OnEnable() { Show(); }

void InputField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnSelect({});  // After Enter the field is still the selected object.
  MoveCaretTo(event.position, false);
}

void InputField::OnDrag(const PointerEvent& event) { MoveCaretTo(event.position, true); }

void InputField::MoveCaretTo(Vec2 screenPoint, bool extendSelection) {
  if (!IsEditing() || !label) return;
  const float x = label->Object().ToLocal({screenPoint, 0}).x - label->Object().LocalRect().min.x;
  const auto& glyphs = label->Glyphs().glyphs;
  // Counts the glyphs whose middle lies left of the point, which is the caret position nearest to
  // it. With glyphs 20 wide at 0, 20 and 40, x = 33 passes the middles 10 and 30 and gives
  // position 2.
  const auto before = std::count_if(glyphs.begin(), glyphs.end(), [x](const PlacedGlyph& glyph) {
    return glyph.position.x + glyph.advance / 2 < x;
  });
  editor.MoveTo(static_cast<int>(before), extendSelection);
}

void InputField::OnKeyboard(const InputEvent& input) {
  if (!IsEditing() || !IsUsable()) return;
  // Restarts the blink, so the caret stays lit while the player types or moves it.
  editing->lastAction = Clock::Now();
  if (input.kind == InputEvent::Kind::Text) {
    editor.Insert(input.text, contentType, characterLimit);
  } else {
    ApplyKey(input);
  }
  TakeEditedValue();
}

void InputField::ApplyKey(const InputEvent& input) {
  switch (input.key) {
    case Key::Backspace:
      return editor.Erase(-1);
    case Key::Delete:
      return editor.Erase(1);
    case Key::Left:
      return editor.Step(-1, input.shift);
    case Key::Right:
      return editor.Step(1, input.shift);
    case Key::Home:
      return editor.MoveTo(0, input.shift);
    case Key::End:
      return editor.MoveTo(editor.Length(), input.shift);
    case Key::Enter:
    case Key::Escape:
      return EndEditing();
    default:
      return ApplyShortcut(input);
  }
}

void InputField::ApplyShortcut(const InputEvent& input) {
  if (!input.control) return;
  if (input.key == Key::A) editor.SelectAll();
  if (input.key == Key::V) editor.Insert(Clipboard::Text(), contentType, characterLimit);
  // Copy and cut stop here without a selection, so they do not wipe the clipboard.
  if (!editor.HasSelection()) return;
  if (input.key == Key::C || input.key == Key::X) Clipboard::SetText(editor.SelectedText());
  if (input.key == Key::X) editor.Erase(1);
}

void InputField::OnLateUpdate() {
  // A group above may lock the field in the middle of an edit, and no event tells the field so.
  if (IsEditing() && !IsUsable()) EndEditing();
  Show();
}

// From the label's left edge.
float InputField::EdgeBefore(int position) {
  const auto& glyphs = label->Glyphs().glyphs;
  // With no glyph to measure, the alignment decides: in a label 404 wide, a centred caret stands
  // at (404 - 4) * 0.5 = 200.
  if (glyphs.empty()) return (label->Object().Size().x - caretWidth) * LeadingShare(label->alignment).x;
  if (position < static_cast<int>(glyphs.size())) return glyphs[position].position.x;
  return glyphs.back().position.x + glyphs.back().advance;
}

void InputField::Show() {
  if (placeholder) placeholder->SetEnabled(value.empty());
  if (focusMark) focusMark->SetActive(IsEditing());
  if (!label) return;
  // The text must be set before anything below, since `EdgeBefore` measures the label's glyphs.
  // Wrapping and rich text are off because caret positions index those glyphs one for one along a
  // single line.
  label->text = value;
  label->wrap = label->richText = false;
  ScrollToCaret();

  // Lit for the first 0.53 seconds of every 1.06 since the last action.
  const bool isLit = std::fmod(Clock::Now() - editing->lastAction, blinkSeconds) < blinkSeconds / 2;
  const auto [first, end] = editor.Selection();
  const float at = EdgeBefore(editor.Caret());
  ShowBar(selection, IsEditing() && first != end, EdgeBefore(first), EdgeBefore(end), selectionAlpha);
  ShowBar(caret, IsEditing() && first == end && isLit, at, at + caretWidth, 1);
}

void InputField::ScrollToCaret() {
  SceneObject& line = label->Object();
  const float room = line.Size().x - caretWidth;
  // `least` is at most 0 and `most` at least 0, so the range given to `clamp` is never reversed.
  // Text that fits leaves both at 0.
  const float least = std::min(0.0f, EdgeBefore(0)),
              most = std::max(0.0f, EdgeBefore(editor.Length()) - room);
  const float at = EdgeBefore(IsEditing() ? editor.Caret() : 0);
  // Scrolls just far enough to show the caret. With 400 of room, left-aligned text 1000 long and
  // the caret at 700, a scroll of 0 becomes 300, within 0 to 600.
  const float next = std::clamp(std::min(std::max(scroll, at - room), at), least, most);
  // Shifts by the difference only, which keeps the label's original position; `scroll` must
  // therefore match what has been applied so far.
  line.SetAnchoredPosition(line.AnchoredPosition() + Vec2(scroll - next, 0));
  scroll = next;
  // A mask costs draw calls, so it is on only while there is something to cut off.
  line.Parent()->GetOrAdd<RectMask>().SetEnabled(least < most);
}

void InputField::ShowBar(Ref<Graphic>& bar, bool isShown, float from, float to, float alpha) {
  if (bar) bar->SetEnabled(isShown);
  if (!isShown) return;
  // Made when first shown and kept from then on. As a child of the label, it scrolls along with
  // the text.
  if (!bar) bar = label->Object().AddChild("mark").Add<Image>();
  bar->raycastTarget = false;
  bar->color = label->color.WithAlpha(alpha);

  const float height = label->Glyphs().size.y;
  // Offsets run down from the label's top. For text 40 high, centred in a label of 100, `top` is
  // -30 and the bar spans -70 to -30.
  const float top = -(label->Object().Size().y - height) * LeadingShare(label->alignment).y;
  bar->Object().SetAnchors({0, 1}, {0, 1});
  bar->Object().SetOffsets({from, top - height}, {to, top});
}
