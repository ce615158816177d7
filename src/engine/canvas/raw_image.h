#pragma once

#include <memory>

#include "engine/canvas/graphic.h"
#include "engine/render/texture.h"

/// A texture as it is, outside the atlas, so it costs a draw call of its own.
class RawImage : public Graphic {
 public:
  /// Null for plain colour.
  std::shared_ptr<Texture> texture;
  /// The part shown, from the texture's bottom left. It may reach beyond 0 to 1 when the texture repeats.
  Rect uvRect{{0, 0}, {1, 1}};

  void Paint(Painter& painter) override;
};
