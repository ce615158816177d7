#pragma once

#include "engine/canvas/text/text.h"

namespace OrvixUI {

/// Spreads the characters of its object's label, away from the side that it is aligned to.
class UITextSpacing : public TextEffect {
 public:
  /// Added between neighbours, in canvas units.
  float Spacing = 1;

  void ModifyMesh(std::vector<PlacedGlyph>& glyphs) const;
  void MoveGlyphs(const Text&, std::vector<PlacedGlyph>& glyphs) override { ModifyMesh(glyphs); }
};

}  // namespace OrvixUI
