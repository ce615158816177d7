/*
 * Lays out short strings with the default font and checks line breaks, shrinking, alignment and
 * rich-text tags. Widths are measured by laying out other strings first, so most cases hold
 * whatever the font's metrics are. Lines turns the glyphs back into text, which lets a case state
 * its breaks as one string.
 */
#include "engine/canvas/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/core/utf8.h"

namespace {

TextLayout Lay(std::string_view text, const TextLayout::Settings& settings = {}) {
  return TextLayout::Make(text, *Font::Default(), settings);
}

/// The lines, joined by "|".
std::string Lines(const TextLayout& layout) {
  std::string text;
  int line = 0;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    for (; line < glyph.line; ++line) text += '|';
    text += Utf8::Encode(glyph.code);
  }
  return text;
}

TEST(TextLayout, BreaksLinesWhereAReaderWould) {
  const struct {
    const char *text, *asWideAs, *lines;
  } cases[] = {
      {"one two three", "one two", "one two |three"},
      {"one\n\ntwo", "one two", "one||two"},
      {"mmmmmmm", "mmm", "mmm|mmm|m"},
      {"Русский язык", "Русский я", "Русский |язык"},
      {"简体中文简体", "简体中文", "简体中文|简体"},
      {"简体中文。简", "简体中文", "简体中|文。简"},
      {"a\xff\xe4z", "a wide line", "a\uFFFD\uFFFDz"},
  };
  for (const auto& [text, asWideAs, lines] : cases) {
    // With a box as wide as "one two", the space that follows hangs over the edge and stays on its
    // line. The Chinese full stop may not begin a line, so 文 moves down with it.
    EXPECT_EQ(Lines(Lay(text, {.box = {Lay(asWideAs).size.x, 500}})), lines);
  }
  // Even a box without width takes one glyph to a line.
  EXPECT_EQ(Lay("abc", {.box = {0, 0}}).lineCount, 3);
}

TEST(TextLayout, ShrinksToTheLargestSizeThatKeepsWordsWhole) {
  const float width = Lay("Withdrawal", {.fontSize = 33}).size.x;
  EXPECT_EQ(Lay("Withdrawal", {.fontSize = 80, .shrinkTo = 10, .box = {width, 500}}).fontSize, 33);
  // The lower bound wins over whole words: 50 is kept although the word needs 33.
  EXPECT_EQ(Lay("Withdrawal", {.fontSize = 80, .shrinkTo = 50, .box = {width, 500}}).fontSize, 50);
  EXPECT_EQ(Lay("W", {.fontSize = 80, .shrinkTo = 10, .box = {width, 24}}).fontSize, 20);
}

TEST(TextLayout, AlignsInItsBox) {
  const TextLayout corner = Lay("Hi", {.alignment = Anchor::BottomRight, .box = {300, 200}});
  EXPECT_NEAR(corner.glyphs[1].position.x + corner.glyphs[1].advance, 300, 0.01);
  // Positions are baselines with y pointing up from the top of the box, so the last baseline lies
  // above -200 by what a line of size 40 has below its ascent.
  EXPECT_NEAR(corner.glyphs[1].position.y, -200 + 40 * (Font::lineHeight - Font::ascent), 0.01);
}

TEST(TextLayout, AppliesWholeTagsAndShowsTheRest) {
  const TextLayout layout = Lay("a<color=#ff0000>b<color=#00f><b>c</b></color>d</color>e");
  ASSERT_EQ(Lines(layout), "abcde");
  EXPECT_EQ(layout.glyphs[2].color, Color::Hex(0x0000ff));
  EXPECT_EQ(layout.glyphs[2].style, FontStyle::Bold);
  EXPECT_EQ(layout.glyphs[3].color, Color::Hex(0xff0000));
  EXPECT_FALSE(layout.glyphs[4].color);

  for (const char* text : {"<color=#12>a</color>", "<b>a", "a</i>", "1 < 2 > 0", "<size=x>a</size>", "<"}) {
    EXPECT_EQ(Lines(Lay(text)), text);
  }
  EXPECT_EQ(Lines(Lay("<b>a</b>", {.richText = false})), "<b>a</b>");
}

TEST(Font, CoversTheScriptsOfTheGameAndGrowsOutlines) {
  Font& font = *Font::Default();
  // The view leaves out the literal's closing zero, which a loop over the array itself would
  // visit.
  for (const char32_t code : std::u32string_view(U"Aêя简≈")) {
    ASSERT_TRUE(font.Has(code));
    const Vec2 plain = font.Rasterise(code, {.pixelSize = 30}).size;
    // The outline adds 3 pixels on both sides, hence 6.
    EXPECT_NEAR(font.Rasterise(code, {.pixelSize = 30, .outline = 3}).size.x, plain.x + 6, 1);
  }
}

}  // namespace
