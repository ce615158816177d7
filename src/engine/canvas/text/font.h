#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/atlas.h"

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
  return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}

/// A typeface, followed by the fallback face for the characters it lacks. Lengths are shares of the font
/// size unless they say pixels. Main thread only.
class Font {
 public:
  /// The same for every face, so that a line keeps its height whatever its script.
  static constexpr float ascent = 0.97f;
  static constexpr float lineHeight = 1.2f;

  /// A glyph can be drawn this many evenly spaced fractions of a pixel to the right of its pen.
  static constexpr int phases = 3;

  struct Look {
    float pixelSize = 0;
    FontStyle style = FontStyle::Normal;
    /// Pixels by which the shape is grown all round, with round corners.
    float outline = 0;
    int phase = 0;
  };

  /// The game's typeface.
  static std::shared_ptr<Font> Default();

  /// For `Resources::Load`: "fonts/Name" is the file fonts/Name.ttf.
  static std::shared_ptr<Font> LoadAsset(const std::string& path);

  ~Font();

  bool Has(char32_t character);
  float Advance(char32_t character, FontStyle style = FontStyle::Normal);

  /// The white shape, valid for the frame being drawn. It has no texture when the character is blank.
  const TextureRegion& Rasterise(char32_t character, const Look& look);

 private:
  class Face;
  struct Glyph {
    Face* face = nullptr;
    unsigned index = 0;
    float advance = 0;
  };

  explicit Font(std::unique_ptr<Face> face);
  const Glyph& Find(char32_t character);

  std::unique_ptr<Face> face;
  std::unique_ptr<Face> fallback;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::uint32_t atlasOwner = Atlas::NewOwner();
};
