#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas/anchor.h"
#include "engine/canvas/text/font.h"

struct PlacedGlyph {
  char32_t code = 0;
  /// The pen on the baseline, from the top left corner of the box; y is negative inside it.
  Vec2 position;
  float advance = 0;
  float size = 0;
  FontStyle style = FontStyle::Normal;
  std::optional<Color> color;
  int line = 0;
};

/// A text broken into lines and placed in a box, in canvas units.
struct TextLayout {
  static constexpr float unbounded = std::numeric_limits<float>::infinity();

  struct Settings {
    float fontSize = 40;
    FontStyle style = FontStyle::Normal;
    Anchor alignment = Anchor::TopLeft;
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true;
    /// When set, the size is the largest from here up to `fontSize` at which the text fits the box.
    std::optional<float> shrinkTo;
    Vec2 box{unbounded, unbounded};

    bool operator==(const Settings&) const = default;
  };

  static TextLayout Make(std::string_view text, Font& font, const Settings& settings);

  /// In reading order, spaces included; line feeds have none.
  std::vector<PlacedGlyph> glyphs;
  /// Of the lines together, without the spaces at which they were broken.
  Vec2 size;
  int lineCount = 0;
  float fontSize = 0;
  /// A word was wider than the box and had to be cut.
  bool splitsWord = false;
};
