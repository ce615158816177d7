/*
 * Shifts each glyph sideways by a multiple of Spacing that grows along its line. ModifyMesh has
 * LinesOf split the glyphs into lines, and GapsBefore tells which point of a line stays where it
 * is.
 */
#include "ui/texts/ui_text_spacing.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace OrvixUI {

namespace {

using Line = UITextSpacing::Line;
using Alignment = UITextSpacing::HorizontalAlignmentType;

std::vector<Line> LinesOf(const std::vector<PlacedGlyph>& glyphs) {
  std::vector<Line> lines;
  for (auto first = glyphs.begin(); first != glyphs.end();) {
    const auto end =
        std::find_if(first, glyphs.end(), [&](const auto& glyph) { return glyph.line != first->line; });
    // After a first line of 3 glyphs, which ends at vertex 17, the next starts at vertex 18, and
    // so at glyph 3.
    lines.emplace_back(lines.empty() ? 0 : lines.back().EndVertexIndex() + 1, end - first);
    first = end;
  }
  return lines;
}

/// How many of a line's gaps open to the left of the point that it is aligned to.
float GapsBefore(Alignment alignment, int characters) {
  if (alignment == Alignment::Left) return 0;
  // Of 4 characters, Center gives 1.5 and moves them by -1.5, -0.5, 0.5 and 1.5 times Spacing;
  // Right gives 3, which keeps the last in place.
  return alignment == Alignment::Center ? (characters - 1) / 2.0f : characters - 1;
}

}  // namespace

void UITextSpacing::ModifyMesh(std::vector<PlacedGlyph>& glyphs) const {
  const auto label = Object().Get<Text>();
  if (!label) return Log::Error("Missing Text component");

  // Holds as long as the label's alignments run left, center, right in each row of three.
  const auto alignment = static_cast<Alignment>(static_cast<int>(label->alignment) % 3);
  for (const Line& line : LinesOf(glyphs)) {
    const int first = line.StartVertexIndex() / Line::verticesPerCharacter;
    const int count = line.VertexCount() / Line::verticesPerCharacter;
    for (int i = 0; i < count; ++i)
      glyphs[first + i].position.x += Spacing * (i - GapsBefore(alignment, count));
  }
}

}  // namespace OrvixUI
