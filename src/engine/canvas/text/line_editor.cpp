/*
 * Text comes in and goes out as UTF-8 but is kept decoded, so positions index code points. The
 * selection is the span between caret and anchor, in either order; an edit removes it and leaves
 * both at one place. Inserted text is tested one character at a time against the line as it stands
 * at that moment.
 */
#include "engine/canvas/text/line_editor.h"

#include <algorithm>

#include "engine/core/utf8.h"

std::pair<int, int> LineEditor::Selection() const { return std::minmax(caret, anchor); }

std::string LineEditor::SelectedText() const {
  const auto [first, end] = Selection();
  return Utf8::Encode(characters.substr(first, end - first));
}

void LineEditor::Assign(std::string_view text) {
  characters = Utf8::Decode(text);
  std::erase_if(characters, [](char32_t code) { return code < U' '; });
  MoveTo(Length());
}

// Works on a copy, so that the selection survives when no character is taken. The limit counts
// after the selection is gone: in a line of 4 with 2 selected and a limit of 4, two new ones fit.
void LineEditor::Insert(std::string_view text, Content content, int limit) {
  LineEditor edited = *this;
  edited.EraseSelection();
  const int lengthBefore = edited.Length();
  for (const char32_t code : Utf8::Decode(text)) {
    if (limit > 0 && edited.Length() >= limit) break;
    if (!edited.Takes(code, content)) continue;
    edited.characters.insert(edited.caret, 1, code);
    edited.MoveTo(edited.caret + 1);
  }
  if (edited.Length() > lengthBefore) *this = std::move(edited);
}

void LineEditor::Erase(int direction) {
  // Selecting the neighbour first lets one path serve both cases; at the end of the line the clamp
  // leaves nothing selected, and nothing goes.
  if (!HasSelection()) MoveTo(caret + direction, true);
  EraseSelection();
}

void LineEditor::MoveTo(int position, bool extendSelection) {
  caret = std::clamp(position, 0, Length());
  if (!extendSelection) anchor = caret;
}

void LineEditor::Step(int direction, bool extendSelection) {
  if (extendSelection || !HasSelection()) return MoveTo(caret + direction, extendSelection);
  MoveTo(direction < 0 ? Selection().first : Selection().second);
}

void LineEditor::SelectAll() {
  anchor = 0;
  caret = Length();
}

void LineEditor::EraseSelection() {
  const auto [first, end] = Selection();
  characters.erase(first, end - first);
  MoveTo(first);
}

bool LineEditor::Takes(char32_t code, Content content) const {
  if (code < U' ' || (code >= 0x7f && code < 0xa0)) return false;
  const bool isFirstOfItsKind = characters.find(code) == characters.npos;
  const bool isDigit = code >= U'0' && code <= U'9';
  const auto fitsNumber = [&](char32_t sign, bool allowsPoint) {
    // Nothing may go in front of a leading sign: with the caret before "-5", even a digit is
    // refused.
    if (caret == 0 && characters.starts_with(sign)) return false;
    return isDigit || (code == sign && caret == 0) || (allowsPoint && code == U'.' && isFirstOfItsKind);
  };
  switch (content) {
    case Content::Any:
      return true;
    case Content::Integer:
      return fitsNumber(U'-', false);
    case Content::Decimal:
      return fitsNumber(U'-', true);
    case Content::Digits:
      return isDigit;
    case Content::Phone:
      return fitsNumber(U'+', false);
    case Content::Email:
      return code != U' ' && (code != U'@' || isFirstOfItsKind);
  }
  return false;
}
