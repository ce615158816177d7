#include "ui/texts/ui_text_spacing.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace OrvixUI {

void UITextSpacing::ModifyMesh(std::vector<PlacedGlyph>& glyphs) const {
  const auto label = Object().Get<Text>();
  if (!label) return Log::Error("Missing Text component");
  for (auto first = glyphs.begin(); first != glyphs.end();) {
    const auto end =
        std::find_if(first, glyphs.end(), [&](const auto& glyph) { return glyph.line != first->line; });
    const float gapsBefore = (end - first - 1) * LeadingShare(label->alignment).x;
    for (auto glyph = first; glyph != end; ++glyph)
      glyph->position.x += Spacing * (glyph - first - gapsBefore);
    first = end;
  }
}

}  // namespace OrvixUI
