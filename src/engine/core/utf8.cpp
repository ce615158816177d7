/*
 * Converts between UTF-8 and code points, putting U+FFFD in place of what is invalid on either
 * side, so that the unchecked library calls meet only valid input.
 */
#include "engine/core/utf8.h"

#include <utf8cpp/utf8/core.h>
#include <utf8cpp/utf8/unchecked.h>

#include <iterator>

namespace Utf8 {
namespace {

constexpr char32_t replacement = 0xfffd;

// Surrogates, 0xd800 to 0xdfff, and codes above 0x10ffff have no UTF-8 form.
bool IsCharacter(char32_t code) { return code < 0xd800 || (code > 0xdfff && code <= 0x10ffff); }

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  auto at = text.begin();
  while (at != text.end()) {
    const auto invalid = utf8::find_invalid(at, text.end());
    utf8::unchecked::utf8to32(at, invalid, std::back_inserter(characters));
    if (invalid == text.end()) break;
    characters += replacement;
    // Steps over one byte only, so a valid character right after it survives: "a", 0xFF, 0xFE, "b"
    // decodes to four characters, two of them replacements.
    at = invalid + 1;
  }
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) {
    utf8::unchecked::append(IsCharacter(code) ? code : replacement, std::back_inserter(text));
  }
  return text;
}

std::string Encode(char32_t character) { return Encode(std::u32string_view(&character, 1)); }

int Length(std::string_view text) { return static_cast<int>(Decode(text).size()); }

}  // namespace Utf8
