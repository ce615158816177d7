/*
 * Reveals rich text step by step by moving it from the front of `rest` to the end of
 * `_currentText`. `TypeNext` first takes all tags at the front, then one character, so a tag is
 * not typed letter by letter. `openTags` remembers what is still open, and `Shown` closes it so
 * that a half-typed text stays well formed.
 */
#include "ui/texts/typewriter.h"

#include <algorithm>
#include <cctype>

#include "foundation/text/number_text.h"

namespace OrvixUI {

namespace {

constexpr std::string_view speedTag = "[speed=";
constexpr std::string_view sizeTag = "<size=";
constexpr std::string_view colorTag = "<color=#";
constexpr std::size_t colorDigits = 8;
constexpr std::size_t squareTagLength = 8;
constexpr const char* _richSymbols[] = {"b", "i"};
constexpr const char* _richCloseSymbols[] = {"b", "i", "size", "color"};

/// Past the "]" of the tag at `start`, or the end of the text when it has none.
std::size_t EndOfSquareTag(const std::string& text, std::size_t start) {
  // Without a "]" `find` gives the largest value, so the minimum picks the last byte. The text
  // must not be empty.
  return std::min(text.find(']', start), text.size() - 1) + 1;
}

std::size_t BytesOfFirstCharacter(std::string_view text) {
  std::size_t bytes = 1;
  while (bytes < text.size() && (text[bytes] & 0xc0) == 0x80) ++bytes;
  return bytes;
}

// The cast matters because a negative `char` is not a valid argument for `isxdigit`.
bool IsHexDigit(char character) { return std::isxdigit(static_cast<unsigned char>(character)) != 0; }

}  // namespace

std::string Typewriter::WithoutSpeedTags(std::string text) {
  // The search goes on at the same place, as the text behind the erased tag has moved up to it.
  for (auto at = text.find(speedTag); at != text.npos; at = text.find(speedTag, at)) {
    text.erase(at, EndOfSquareTag(text, at) - at);
  }
  return text;
}

bool Typewriter::TypeNext() {
  while (TakeSquareTag() || TakeOpeningTag() || TakeClosingTag()) {
  }
  // Tags at the very end have been taken by now, even though no character follows.
  if (rest.empty()) return false;
  Take(BytesOfFirstCharacter(rest));
  return true;
}

std::string Typewriter::Shown() const {
  std::string shown = _currentText;
  // Innermost first: after "<b><i>hi" this adds "</i></b>".
  for (auto tag = openTags.rbegin(); tag != openTags.rend(); ++tag) shown += "</" + *tag + ">";
  return shown;
}

bool Typewriter::TakeSquareTag() {
  if (rest.starts_with(speedTag)) {
    // For "[speed=2]ab" the first cut gives "[speed=2" and the second "2". A number that does not
    // parse brings back `usualSpeed`.
    const std::string number = rest.substr(0, rest.find(']')).substr(speedTag.size());
    speed = NumberText::TryParse<float>(number).value_or(usualSpeed);
    // Erased without going through `Take`, so the tag never shows.
    rest.erase(0, EndOfSquareTag(rest, 0));
    return true;
  }
  if (!rest.starts_with('[')) return false;
  std::size_t last = 0;
  // Steps over seven characters, not bytes, so `last` is where the eighth begins. "[abcdef]" has
  // its "]" there and is taken in one step.
  for (std::size_t i = 1; i < squareTagLength && last < rest.size(); ++i)
    last += BytesOfFirstCharacter(std::string_view(rest).substr(last));
  if (last >= rest.size() || rest[last] != ']') return false;
  Take(last + 1);
  return true;
}

bool Typewriter::TakeOpeningTag() {
  const std::size_t end = rest.starts_with('<') ? rest.find('>') : rest.npos;
  if (end == rest.npos) return false;
  const std::string name = rest.substr(1, end - 1);
  if (std::ranges::count(_richSymbols, name) > 0) return Open(name, end + 1);
  // Its ">" is left to be typed, so a change of colour costs one step.
  if (rest.starts_with(colorTag) && end == colorTag.size() + colorDigits &&
      std::all_of(rest.begin() + colorTag.size(), rest.begin() + end, IsHexDigit))
    return Open("color", end);
  // A size that is not a number is no tag, and its "<" is typed like any other character.
  const bool isSize = rest.starts_with(sizeTag) &&
                      NumberText::TryParse<float>(rest.substr(sizeTag.size(), end - sizeTag.size()));
  return isSize && Open("size", end + 1);
}

bool Typewriter::TakeClosingTag() {
  for (const std::string name : _richCloseSymbols) {
    const std::string tag = "</" + name + ">";
    if (!rest.starts_with(tag)) continue;
    // Only the innermost open tag can be closed. Any other closing tag is still taken whole but
    // leaves the list as it is.
    if (!openTags.empty() && openTags.back() == name) openTags.pop_back();
    Take(tag.size());
    return true;
  }
  return false;
}

bool Typewriter::Open(std::string name, std::size_t bytes) {
  // The bare name is enough, since a closing tag carries no value.
  openTags.push_back(std::move(name));
  Take(bytes);
  return true;
}

void Typewriter::Take(std::size_t bytes) {
  _currentText.append(rest, 0, bytes);
  rest.erase(0, bytes);
}

}  // namespace OrvixUI
