/*
 * Lays out a label on demand and paints it glyph by glyph. Refresh keeps a layout until the text,
 * font or settings it was made from differ, so the public fields can change without any notice to
 * the label. Paint takes the shown layout, lets an enabled TextEffect move the glyphs, and draws
 * them.
 */
#include "engine/canvas/text/text.h"

#include "engine/canvas/painter.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/core/utf8.h"
#include "engine/scene/scene_object.h"

namespace {

void PaintGlyph(Painter& painter, Font& font, const PlacedGlyph& glyph, Vec2 pen, float outline,
                Color color) {
  const float scale = painter.PixelsPerUnit();
  Font::Look look{glyph.size * scale, glyph.style, outline * scale};
  if (painter.IsOnPixelGrid()) {
    // The baseline falls on a pixel row, which keeps it crisp; along it, fractions keep the spacing even.
    const Vec2 wanted = pen;
    // With 3 phases the shift is 0.5 * (1 - 1/3), a third of a pixel. If Snap goes to the nearest
    // pixel, what remains runs from -1/6 to 5/6 of a pixel and rounds to phase 0, 1 or 2; the
    // clamp catches the two extremes.
    pen = painter.Snap(pen - Vec2(0.5f * (1 - 1.0f / Font::phases) / scale, 0));
    look.phase = std::clamp(static_cast<int>(std::lround((wanted.x - pen.x) * scale * Font::phases)), 0,
                            Font::phases - 1);
  }
  const TextureRegion& shape = font.Rasterise(glyph.code, look);
  const Vec2 corner = pen + shape.offset / scale;
  painter.Quad({corner, corner + shape.size / scale}, shape, color);
}

}  // namespace

TextLayout::Settings Text::FullSizeSettings(Vec2 box) const {
  // At least 1, because tagged sizes and the outline are scaled by dividing by it.
  return {.fontSize = static_cast<float>(std::max(1, bestFit && maxFontSize > 0 ? maxFontSize : fontSize)),
          .style = fontStyle,
          .alignment = alignment,
          .lineSpacing = lineSpacing,
          .richText = richText,
          .wrap = wrap,
          .box = box};
}

const TextLayout& Text::Refresh(Cache& cache, const TextLayout::Settings& settings) const {
  // The settings are empty at first and so differ from any given, which makes the first call build
  // the layout.
  if (cache.settings != settings || cache.text != text || cache.font != font) {
    cache = {text, font, settings, TextLayout::Make(text, font ? *font : *Font::Default(), settings)};
  }
  return cache.layout;
}

const TextLayout& Text::Glyphs() {
  TextLayout::Settings settings = FullSizeSettings(Object().LocalRect().Size());
  if (bestFit) settings.shrinkTo = static_cast<float>(std::max(1, minFontSize));
  return Refresh(shownLayout, settings);
}

std::string Text::ShownText() const {
  if (!richText || text.find('<') == text.npos) return text;
  std::u32string codes;
  for (const StyledCharacter& character : RichText::Parse(text)) codes += character.code;
  return Utf8::Encode(codes);
}

float Text::PreferredSize(int axis) {
  // Each axis asks for a different box and has its own cache, or the two would evict each other in
  // turn. Best fit plays no part: the size wished for is that of the full-size text.
  const float width = axis == 0 ? TextLayout::unbounded : Object().LocalRect().Width();
  return Refresh(preferredLayouts[axis], FullSizeSettings({width, TextLayout::unbounded})).size[axis];
}

void Text::Paint(Painter& painter) {
  if (text.empty()) return;
  const TextLayout& layout = Glyphs();
  std::vector<PlacedGlyph> moved;
  const auto effect = Object().Get<TextEffect>();
  const bool isMoved = effect && effect->IsEnabled();
  // The effect gets a copy: the cached layout serves later frames too, and moves made in it would
  // add up.
  if (isMoved) effect->MoveGlyphs(*this, moved = layout.glyphs);
  const std::vector<PlacedGlyph>& glyphs = isMoved ? moved : layout.glyphs;

  Font& face = font ? *font : *Font::Default();
  const Rect box = Object().LocalRect();
  const Vec2 corner(box.min.x, box.max.y);
  // All outlines go first, or each would cut into the letter before it.
  if (outlineWidth > 0) {
    // Glyphs has just filled these settings. An outline of 4 at size 40 becomes 2 when best fit
    // shows the text at 20.
    const float width = outlineWidth * layout.fontSize / shownLayout.settings->fontSize;
    const Color rim = outlineColor.WithAlpha(outlineColor.a * color.a);
    for (const PlacedGlyph& glyph : glyphs)
      PaintGlyph(painter, face, glyph, corner + glyph.position, width, rim);
  }
  for (const PlacedGlyph& glyph : glyphs) {
    const Color ink = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
    PaintGlyph(painter, face, glyph, corner + glyph.position, 0, ink);
  }
}
