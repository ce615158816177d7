#pragma once

#include "engine/render/surface_renderer.h"

class Sprite;

/// Draws a sprite in the world, centred on its object. A texture on its material stands in for the sprite's.
class SpriteRenderer : public SurfaceRenderer {
 public:
  /// How many of a sprite's units make one of the world.
  static constexpr float spriteUnitsPerUnit = 100;

  SpriteRenderer();

  std::shared_ptr<Sprite> sprite;

  /// In the object's own units; zero with no sprite.
  Vec2 LocalSize() const;

  void AddTo(WorldList& list) const override;
};
