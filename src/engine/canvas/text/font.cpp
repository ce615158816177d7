/*
 * Finds characters in a font's own face or in the fallback, and keeps their white pictures in the
 * atlas. Find remembers which face has a character, and Rasterise draws only when the atlas lacks
 * that character in that look. Advances are shares of the font size, while pictures and their
 * offsets are in pixels. All faces share one FreeType library, which is started on first use.
 */
#include "engine/canvas/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/core/errors.h"
#include "engine/core/resources.h"

namespace {

constexpr auto defaultPath = "fonts/Comfortaa-Bold";
constexpr auto fallbackFile = "fonts/wqy-microhei.ttc";

/// Strokes are thickened by these shares of the size: both faces are too thin for chunky buttons as they
/// come, and dense ideographs bear less of it.
constexpr float ownWeight = 0.03f;
constexpr float fallbackWeight = 0.022f;
constexpr float boldWeight = 0.025f;
constexpr float italicSlant = 0.2f;

/// Sizes and outlines are rasterised in quarters of a pixel, up to what the atlas key has bits for.
constexpr float steps = 4;
constexpr float largestSize = 1000;
// In quarters this is 240, which fits the eight bits that the key has for it.
constexpr float widestOutline = 60;

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

bool Includes(FontStyle style, FontStyle part) { return (style | part) == style; }

FT_Library Library() {
  static const FT_Library library = [] {
    FT_Library made = nullptr;
    // After a throw the static stays unset, so the next call tries again.
    if (FT_Init_FreeType(&made) != 0) throw FatalError("the font library does not start");
    return made;
  }();
  return library;
}

void Grow(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Library(), &stroker) != 0) return;
  FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // `false` picks the outer border, and `true` frees the glyph that is replaced, so the caller
  // still has one glyph to release. If this fails, the glyph stays as it was.
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

/// With a clear pixel all round, so that the edge stays soft when the text is scaled or turned.
Texture WhiteShape(const FT_Bitmap& coverage) {
  const int width = static_cast<int>(coverage.width), height = static_cast<int>(coverage.rows);
  // A space, for instance, has no bitmap and gives an empty picture.
  if (width == 0 || height == 0) return {};
  Texture shape{.width = width + 2, .height = height + 2};
  // The new bytes are zero, which makes the rim clear.
  shape.pixels.resize(static_cast<std::size_t>(shape.width) * shape.height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // All four channels get the coverage, which is white with its alpha multiplied in. Rows are
      // `pitch` bytes apart, which can be more than the width.
      std::fill_n(shape.At(x + 1, y + 1), 4, coverage.buffer[y * coverage.pitch + x]);
    }
  }
  return shape;
}

}  // namespace

// Owns one FreeType face and draws from it. Copying is ruled out because two copies would release
// the same handle. Glyphs from Find point back to their face, so they must not outlive it.
class Font::Face {
 public:
  struct Shape {
    Texture picture;
    Vec2 offset;
  };

  /// Null when the file is missing or is no font.
  static std::unique_ptr<Face> Open(const std::string& file, float weight) {
    FT_Face handle = nullptr;
    if (FT_New_Face(Library(), Resources::FilePath(file).c_str(), 0, &handle) != 0) return nullptr;
    return std::make_unique<Face>(handle, weight);
  }

  Face(FT_Face handle, float weight) : handle(handle), weight(weight) {}
  Face(const Face&) = delete;
  ~Face() { FT_Done_Face(handle); }

  Glyph Find(char32_t character) {
    const unsigned index = FT_Get_Char_Index(handle, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(handle, index, FT_LOAD_NO_SCALE, &advance);
    // An advance of 600 in an em of 1000 with a weight of 0.03 gives 0.63; the weight makes room
    // for the thicker strokes. An index of 0 means that the face lacks the character.
    return {this, index, static_cast<float>(advance) / handle->units_per_EM + weight};
  }

  Shape Draw(unsigned index, const Look& look) {
    FT_Glyph glyph = nullptr;
    // With the resolution left at 0 FreeType assumes 72 dots per inch, where a point is a pixel.
    if (FT_Set_Char_Size(handle, 0, Fixed(look.pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(handle, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
      return {};
    }
    // The outline is changed in the face's slot, so this must come before FT_Get_Glyph copies it.
    Restyle(handle->glyph->outline, look);
    if (FT_Get_Glyph(handle->glyph, &glyph) != 0) return {};
    if (look.outline > 0) Grow(glyph, look.outline);

    Shape shape;
    // On success the bitmap replaces the glyph and the old one is freed; on failure the glyph
    // stays. Either way one is left to release below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
      const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
      // The offset is the picture's bottom left corner from the pen, with the clear rim counted
      // in: a top of 10 and 12 rows give -3.
      shape = {WhiteShape(drawn.bitmap),
               Vec2(drawn.left - 1, drawn.top - static_cast<int>(drawn.bitmap.rows) - 1)};
    }
    FT_Done_Glyph(glyph);
    return shape;
  }

 private:
  void Restyle(FT_Outline& outline, const Look& look) const {
    const FT_Pos extra =
        Fixed((weight + (Includes(look.style, FontStyle::Bold) ? boldWeight : 0)) * look.pixelSize);
    if (extra > 0) FT_Outline_Embolden(&outline, extra);
    if (Includes(look.style, FontStyle::Italic)) {
      constexpr FT_Fixed one = 0x10000;
      // Shifts each point right by a fifth of its height, so one 10 pixels above the baseline
      // moves by 2.
      const FT_Matrix shear{one, static_cast<FT_Fixed>(italicSlant * one), 0, one};
      FT_Outline_Transform(&outline, &shear);
    }
    // Emboldening grows the shape to the right and upwards. Half of it is taken back downwards,
    // while the advance allows for the width.
    FT_Outline_Translate(&outline, Fixed(static_cast<float>(look.phase) / phases), -extra / 2);
  }

  FT_Face handle;
  float weight;
};

Font::Font(std::unique_ptr<Face> face)
    : face(std::move(face)), fallback(Face::Open(fallbackFile, fallbackWeight)) {
  if (!fallback) Resources::ThrowMissing(fallbackFile);
}

// Defined here because destroying the pointers needs the complete Face.
Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
  static const auto font = Resources::Load<Font>(defaultPath);
  if (!font) Resources::ThrowMissing(std::string(defaultPath) + ".ttf");
  return font;
}

std::shared_ptr<Font> Font::LoadAsset(const std::string& path) {
  auto face = Face::Open(path + ".ttf", ownWeight);
  return face ? std::shared_ptr<Font>(new Font(std::move(face))) : nullptr;
}

const Font::Glyph& Font::Find(char32_t character) {
  Glyph& glyph = glyphs[character];
  // A new entry has no face, which marks it as not looked up yet. A character that both faces lack
  // keeps the fallback's index 0, so it is not searched for again.
  if (!glyph.face) {
    glyph = face->Find(character);
    if (glyph.index == 0) glyph = fallback->Find(character);
  }
  return glyph;
}

bool Font::Has(char32_t character) { return Find(character).index != 0; }

float Font::Advance(char32_t character, FontStyle style) {
  // Bold text advances by the same extra share that Restyle adds to the strokes.
  return Find(character).advance + (Includes(style, FontStyle::Bold) ? boldWeight : 0);
}

const TextureRegion& Font::Rasterise(char32_t character, const Look& look) {
  const auto size =
      static_cast<std::uint32_t>(std::lround(std::clamp(look.pixelSize, 1.0f, largestSize) * steps));
  const auto outline =
      static_cast<std::uint32_t>(std::lround(std::clamp(look.outline, 0.0f, widestOutline) * steps));
  // From the lowest bit: two for the phase, two for the style, eight for the outline, then the
  // size. A phase or style above 3 would run into its neighbour.
  const std::uint32_t variant = size << 12 | outline << 4 | static_cast<int>(look.style) << 2 | look.phase;
  const Atlas::Key key{atlasOwner, static_cast<std::uint64_t>(character) << 32 | variant};
  if (const TextureRegion* region = Atlas::Find(key)) return *region;

  const Glyph& glyph = Find(character);
  // Draws with the rounded values, not those asked for, so that all looks with the same key get
  // the same picture: 20.1 and 20 are both drawn at 20.
  auto shape = glyph.face->Draw(glyph.index, {static_cast<float>(size) / steps, look.style,
                                              static_cast<float>(outline) / steps, look.phase});
  return Atlas::Add(key, std::move(shape.picture), shape.offset);
}
