/*
 * Turns tagged text into characters that each carry their own style, in one pass with a stack of
 * open tags. An opening tag is written to the output like ordinary text and its place noted; when
 * its partner turns up, Close cuts it out and styles what follows. A tag that never closes
 * therefore needs no undoing. Only the innermost open tag can close, so an italic tag left open
 * inside a bold pair keeps both as text.
 */
#include "engine/canvas/text/rich_text.h"

#include <charconv>

#include "engine/core/utf8.h"

namespace RichText {
namespace {

// Counts both brackets, and bounds the search for the closing one.
constexpr std::size_t longestTag = 24;
constexpr unsigned largestSize = 500;

constexpr std::pair<std::string_view, std::uint32_t> colorNames[] = {
    {"black", 0x000000},  {"blue", 0x0000ff}, {"green", 0x008000}, {"grey", 0x808080},
    {"orange", 0xffa500}, {"red", 0xff0000},  {"white", 0xffffff}, {"yellow", 0xffff00}};

struct OpenTag {
  std::string name;
  /// What the tag changes; its `code` is unused.
  StyledCharacter effect;
  /// Where the tag's own characters lie in the output, until its partner turns up.
  std::size_t start = 0;
  std::size_t length = 0;
};

// All of the text must be a number: an empty one, a sign, trailing characters or a value beyond 32
// bits gives nothing.
std::optional<std::uint32_t> Number(std::string_view digits, int base) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : colorNames) {
    if (text == name) return Color::Hex(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  // Short forms grow to eight digits in two steps: "f80" becomes "ff8800", then "ff8800ff", which
  // is opaque.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  const auto rgba = digits.size() == 8 ? Number(digits, 16) : std::nullopt;
  if (!rgba) return std::nullopt;
  return Color::Hex(*rgba >> 8, static_cast<float>(*rgba & 0xff) / 255);
}

std::optional<OpenTag> ParseOpening(std::string_view tag) {
  if (tag == "b") return OpenTag{"b", {.style = FontStyle::Bold}};
  if (tag == "i") return OpenTag{"i", {.style = FontStyle::Italic}};
  if (tag.starts_with("color=")) {
    if (const auto color = ParseColor(tag.substr(6))) return OpenTag{"color", {.color = color}};
  }
  if (tag.starts_with("size=")) {
    const auto size = Number(tag.substr(5), 10);
    if (size && *size <= largestSize) return OpenTag{"size", {.size = static_cast<float>(*size)}};
  }
  return std::nullopt;
}

/// Inner tags close first, so a value that is set already wins.
void Close(const OpenTag& tag, std::vector<StyledCharacter>& characters) {
  const auto start = characters.begin() + static_cast<std::ptrdiff_t>(tag.start);
  // Erasing yields the first character after the tag; from there to the end of the output is what
  // the pair encloses. Tags still open began earlier, so their places stay right.
  for (auto at = characters.erase(start, start + static_cast<std::ptrdiff_t>(tag.length));
       at != characters.end(); ++at) {
    at->style = at->style | tag.effect.style;
    if (!at->size) at->size = tag.effect.size;
    if (!at->color) at->color = tag.effect.color;
  }
}

/// What lies between the brackets when `text` starts with a tag; else empty.
std::string TagAtStart(std::u32string_view text) {
  if (!text.starts_with(U'<')) return {};
  const std::size_t end = text.substr(0, longestTag).find(U'>');
  return end == std::u32string_view::npos ? std::string() : Utf8::Encode(text.substr(1, end - 1));
}

}  // namespace

std::vector<StyledCharacter> Parse(std::string_view text) {
  const std::u32string codes = Utf8::Decode(text);
  std::vector<StyledCharacter> characters;
  std::vector<OpenTag> open;
  for (std::size_t at = 0; at < codes.size(); ++at) {
    const std::string tag = TagAtStart(std::u32string_view(codes).substr(at));
    if (!open.empty() && tag == '/' + open.back().name) {
      Close(open.back(), characters);
      open.pop_back();
      // Skips the tag and its brackets, the last step being the loop's own: for "/b" that is 2 + 1
      // here and 1 there.
      at += tag.size() + 1;
      continue;
    }
    if (auto opening = ParseOpening(tag)) {
      // Taken before the bracket is added below, so it points at that bracket; the rest of the tag
      // follows in later rounds.
      opening->start = characters.size();
      opening->length = tag.size() + 2;
      open.push_back(std::move(*opening));
    }
    characters.push_back({codes[at]});
  }
  return characters;
}

std::vector<StyledCharacter> Plain(std::string_view text) {
  std::vector<StyledCharacter> characters;
  for (const char32_t code : Utf8::Decode(text)) characters.push_back({code});
  return characters;
}

}  // namespace RichText
