/*
 * Breaks text into lines and places each glyph, anew for every font size that is tried. Make
 * parses the text once and hands the characters to a Typesetter, which measures them, cuts
 * paragraphs at line feeds and lines at the box's width, and stacks the lines downwards from the
 * top. Vertical alignment comes last, since it needs the total height. With a smallest size given,
 * Make repeats this in a binary search.
 */
#include "engine/canvas/text/text_layout.h"

#include <span>

#include "engine/canvas/text/rich_text.h"

namespace {

/// A box made from a text's own width must hold it in spite of rounding.
constexpr float slack = 0.01f;

bool IsSpace(char32_t code) { return code == U' ' || code == U'\u3000'; }

/// Scripts that are written without spaces and may break between any two characters.
bool IsIdeographic(char32_t code) {
  return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff) ||
         (code >= 0xff00 && code <= 0xffef);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view neverFirst = U"，。、！？：；）》」』】”’…,.!?:;)%";
  constexpr std::u32string_view neverLast = U"（《「『【“‘(";
  // The order matters: spaces stay at the end of the line they follow, and after one a break is
  // fine even before a character that is otherwise never first.
  if (IsSpace(after)) return false;
  if (IsSpace(before)) return true;
  if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
  // A hyphen before a digit may be a minus sign or part of a range, so "-5" stays whole.
  const bool isHyphen = before == U'-' && (after < U'0' || after > U'9');
  return isHyphen || IsIdeographic(before) || IsIdeographic(after);
}

// Serves for one layout only: Set moves the result out, and top and the line count are never
// reset.
class Typesetter {
 public:
  Typesetter(Font& font, const TextLayout::Settings& settings, float fontSize)
      : font(font), settings(settings) {
    layout.fontSize = fontSize;
  }

  TextLayout Set(const std::vector<StyledCharacter>& characters) && {
    std::vector<PlacedGlyph> paragraph;
    for (const StyledCharacter& character : characters) {
      if (character.code == U'\n') {
        AddParagraph(paragraph);
        paragraph.clear();
      } else if (character.code >= U' ' || character.code == U'\t') {
        paragraph.push_back(Measure(character));
      }
    }
    // Runs for an empty text as well, which thus has one line; a final line feed likewise adds an
    // empty one.
    AddParagraph(paragraph);
    const float drop = Lead(1, layout.size.y);
    for (PlacedGlyph& glyph : layout.glyphs) glyph.position.y -= drop;
    return std::move(layout);
  }

 private:
  PlacedGlyph Measure(const StyledCharacter& character) const {
    const char32_t code = character.code == U'\t' ? U' ' : character.code;
    const FontStyle style = settings.style | character.style;
    // Tagged sizes shrink along with the label: 20 in a label of 40 that is tried at 30 becomes
    // 15.
    const float size =
        character.size ? *character.size * layout.fontSize / settings.fontSize : layout.fontSize;
    return {.code = code,
            .advance = font.Advance(code, style) * size,
            .size = size,
            .style = style,
            .color = character.color};
  }

  /// The room before content of this length, along an axis of the box.
  float Lead(int axis, float length) const {
    // An unbounded axis has no room to share out, and infinity would spoil the positions. Where
    // the text is longer than the box, the room is negative.
    const float room = settings.box[axis];
    return room == TextLayout::unbounded ? 0 : (room - length) * LeadingShare(settings.alignment)[axis];
  }

  void AddParagraph(std::span<const PlacedGlyph> rest) {
    // The body runs at least once, so an empty paragraph still takes up a line. CountFitting
    // returns at least 1 for any other, so the loop ends.
    do {
      const std::size_t count = settings.wrap ? CountFitting(rest) : rest.size();
      AddLine(rest.first(count), count < rest.size());
      rest = rest.subspan(count);
    } while (!rest.empty());
  }

  std::size_t CountFitting(std::span<const PlacedGlyph> glyphs) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      // Noted before the width is checked, so a break right before the glyph that overflows still
      // counts. With advances of 10 and a box of 30, "ab cd" overflows at "c" and breaks there,
      // leaving "ab " on the first line.
      if (i > 0 && MayBreakBetween(glyphs[i - 1].code, glyphs[i].code)) lastBreak = i;
      width += glyphs[i].advance;
      // The first glyph is taken however wide it is, and a space never overflows by itself.
      if (i == 0 || IsSpace(glyphs[i].code) || width <= settings.box.x + slack) continue;
      if (lastBreak > 0) return lastBreak;
      layout.splitsWord = true;
      return i;
    }
    return glyphs.size();
  }

  void AddLine(std::span<const PlacedGlyph> glyphs, bool wasBroken) {
    float width = 0, pen = 0;
    float tallest = glyphs.empty() ? layout.fontSize : 0;
    for (const PlacedGlyph& glyph : glyphs) {
      pen += glyph.advance;
      // Spaces at a break don't count, or they would push aligned text off its place. At the end
      // of a paragraph they count while they fit, or regardless when wrapping is off.
      if (!IsSpace(glyph.code) || (!wasBroken && (!settings.wrap || pen <= settings.box.x + slack)))
        width = pen;
      tallest = std::max(tallest, glyph.size);
    }
    pen = Lead(0, width);
    for (PlacedGlyph glyph : glyphs) {
      glyph.position = {pen, -(top + tallest * Font::ascent)};
      glyph.line = layout.lineCount;
      layout.glyphs.push_back(glyph);
      pen += glyph.advance;
    }
    // Line spacing applies between lines, not below the last: two lines of size 40 at spacing 1.5
    // are 72 + 48 = 120 high.
    layout.size = {std::max(layout.size.x, width), top + tallest * Font::lineHeight};
    top += tallest * Font::lineHeight * settings.lineSpacing;
    ++layout.lineCount;
  }

  Font& font;
  const TextLayout::Settings& settings;
  TextLayout layout;
  float top = 0;
};

}  // namespace

TextLayout TextLayout::Make(std::string_view text, Font& font, const Settings& settings) {
  const auto characters = settings.richText ? RichText::Parse(text) : RichText::Plain(text);
  const auto at = [&](float size) { return Typesetter(font, settings, size).Set(characters); };
  const auto fits = [&](const TextLayout& layout) {
    return !layout.splitsWord && layout.size.x <= settings.box.x + slack &&
           layout.size.y <= settings.box.y + slack;
  };

  TextLayout largest = at(settings.fontSize);
  if (!settings.shrinkTo || fits(largest)) return largest;

  // The lower bound is never tested: when nothing fits, it is returned all the same and the text
  // runs out of the box. From 10 to 40 the first try is 25, then 32 if that fits or 17 if not.
  float small = std::min(*settings.shrinkTo, settings.fontSize), tooLarge = settings.fontSize;
  while (tooLarge - small > 1) {
    // Without the minimum of 1, a gap of 1.5 would give a step of 0 and the search could go on
    // forever.
    const float size = small + std::max(1.0f, std::floor((tooLarge - small) / 2));
    (fits(at(size)) ? small : tooLarge) = size;
  }
  return at(small);
}
