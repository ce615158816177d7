#pragma once

#include <string>

#include "engine/canvas/anchor.h"
#include "engine/canvas/text/font.h"
#include "engine/render/mesh_renderer.h"

/// Rich text in the world, in its object's XY plane and in the colour `tint`: one quad to a glyph.
class WorldLabel : public MeshRenderer {
 public:
  /// How many world units one step of the font size is.
  static constexpr float unitsPerSize = 0.1f;

  /// What the labels of a font share; null stands for the game's typeface.
  static std::shared_ptr<Material> MaterialOf(const std::shared_ptr<Font>& font);

  WorldLabel();

  std::string text;
  /// Null for the game's typeface.
  std::shared_ptr<Font> font;
  int fontSize = 10;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;

  /// The point of the text that lies on the object.
  Anchor alignment = Anchor::Center;

  /// Higher is drawn over lower, however far away each is. Not negative.
  int sortingOrder = 0;

  void AddTo(WorldList& list) const override;
};
