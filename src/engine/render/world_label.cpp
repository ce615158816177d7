/*
 * Lays out a label's text in pixels at one fixed glyph size and adds a quad for each glyph that
 * has a picture. The object's matrix, scaled by the font size, carries the layout into the world.
 */
#include "engine/render/world_label.h"

#include <map>

#include <glm/ext/matrix_transform.hpp>

#include "engine/canvas/text/text_layout.h"
#include "engine/core/forever.h"
#include "engine/render/world_list.h"
#include "engine/scene/scene_object.h"

namespace {

// Glyphs are rasterised at one size and scaled, since a label's size on the screen changes with the camera.
constexpr float glyphPixels = 48;

using FontMaterials = std::map<std::shared_ptr<Font>, std::shared_ptr<Material>>;

}  // namespace

std::shared_ptr<Material> WorldLabel::MaterialOf(const std::shared_ptr<Font>& font) {
  // Null and the default font lead to the same entry, so their labels share one material.
  auto& material = Forever<FontMaterials>()[font ? font : Font::Default()];
  if (!material) material = Material::Make("sprite", RenderQueue::blended);
  return material;
}

WorldLabel::WorldLabel() {
  mesh = Mesh::Quad();
  // `font` is still null here, so a label starts with the default typeface's material.
  material = MaterialOf(font);
}

void WorldLabel::AddTo(WorldList& list) const {
  if (!material) return;
  Font& face = font ? *font : *Font::Default();
  const TextLayout layout = TextLayout::Make(text, face,
                                             {.fontSize = glyphPixels,
                                              .style = fontStyle,
                                              .alignment = alignment,
                                              .lineSpacing = lineSpacing,
                                              .wrap = false,
                                              .box = {0, 0}});
  // At font size 10 a pixel is 10 * 0.1 / 48 of a unit, so 48 pixels span one unit.
  const Mat4 pixelsToWorld = glm::scale(Object().WorldMatrix(), Vec3(fontSize * unitsPerSize / glyphPixels));

  std::shared_ptr<Material> shown;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const TextureRegion& shape = face.Rasterise(glyph.code, {glyph.size, glyph.style});
    if (!shape.texture) continue;
    // A new copy is made only when the texture differs from the last glyph's; glyphs in a row on
    // one texture share theirs and can be drawn together.
    if (!shown || shown->texture != shape.texture) {
      shown = std::make_shared<Material>(*material);
      shown->texture = shape.texture;
      // The list sorts by queue before depth, which is why a higher order wins at any distance.
      // Negative orders count as zero.
      shown->renderQueue += std::max(sortingOrder, 0);
    }
    // The quad is placed by its centre, hence half the size: position (10, 0), offset (2, 0) and
    // size (20, 30) give (22, 15).
    const Vec3 middle(glyph.position + shape.offset + shape.size / 2.0f, 0);
    const Mat4 toWorld = glm::scale(glm::translate(pixelsToWorld, middle), Vec3(shape.size, 1));
    list.Add(mesh, shown, {toWorld, glyph.color.value_or(tint), {Vec4(shape.uv.min, shape.uv.max)}});
  }
}
