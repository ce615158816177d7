#pragma once

#include "engine/canvas/text/text.h"

namespace OrvixUI {

/// Spreads the characters of its object's label, away from the side that it is aligned to.
class UITextSpacing : public TextEffect {
 public:
  enum class HorizontalAlignmentType { Left, Center, Right };

  /// Where a line lies in the label's stream of triangles, two to a character.
  class Line {
   public:
    static constexpr int verticesPerCharacter = 6;

    Line(int startVertexIndex, int characters)
        : _startVertexIndex(startVertexIndex),
          _vertexCount(characters * verticesPerCharacter),
          _endVertexIndex(_startVertexIndex + _vertexCount - 1) {}

    int StartVertexIndex() const { return _startVertexIndex; }
    int EndVertexIndex() const { return _endVertexIndex; }
    int VertexCount() const { return _vertexCount; }

   private:
    int _startVertexIndex;
    int _vertexCount;
    int _endVertexIndex;
  };

  /// Added between neighbours, in canvas units.
  float Spacing = 1;

  void ModifyMesh(std::vector<PlacedGlyph>& glyphs) const;
  void MoveGlyphs(const Text&, std::vector<PlacedGlyph>& glyphs) override { ModifyMesh(glyphs); }
};

}  // namespace OrvixUI
