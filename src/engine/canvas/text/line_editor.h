#pragma once

#include <string>
#include <string_view>
#include <utility>

/// One line of text with a caret and a selection. Positions count characters.
class LineEditor {
 public:
  /// Which characters the line takes.
  enum class Content { Any, Integer, Decimal, Digits, Phone, Email };

  const std::u32string& Characters() const { return characters; }
  int Length() const { return static_cast<int>(characters.size()); }
  int Caret() const { return caret; }

  /// From the first selected character to just past the last.
  std::pair<int, int> Selection() const;
  bool HasSelection() const { return caret != anchor; }
  std::string SelectedText() const;

  /// Replaces everything and puts the caret at the end.
  void Assign(std::string_view text);

  /// Replaces the selection with those characters of `text` that suit `content` and fit under `limit`
  /// (0 for none). When none does, nothing changes.
  void Insert(std::string_view text, Content content, int limit);

  /// Removes the selection or, without one, the character before (-1) or after (1) the caret.
  void Erase(int direction);

  void MoveTo(int position, bool extendSelection = false);

  /// One character to the left (-1) or right (1), or to that end of the selection.
  void Step(int direction, bool extendSelection);
  void SelectAll();

 private:
  void EraseSelection();
  bool Takes(char32_t code, Content content) const;

  std::u32string characters;
  int caret = 0;
  /// The end of the selection that stays put.
  int anchor = 0;
};
