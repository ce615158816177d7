#pragma once

#include <compare>
#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture.h"

/// A picture's place in a texture.
struct TextureRegion {
  std::shared_ptr<Texture> texture;
  /// `min` is the picture's top left corner.
  Rect uv{{0, 0}, {1, 1}};
  /// In pixels.
  Vec2 size;
  /// For a glyph, the pixels from the pen to the bottom left corner.
  Vec2 offset;
};

/// The cache of rasterised sprites and glyphs. They share one texture, so that a screen takes few draw
/// calls. Regions stay valid until the next `BeginFrame`: look them up anew for each frame. Main thread only.
namespace Atlas {

struct Key {
  /// From `NewOwner`.
  std::uint32_t owner = 0;
  /// Whatever tells the owner's pictures apart.
  std::uint64_t variant = 0;

  auto operator<=>(const Key&) const = default;
};

std::uint32_t NewOwner();

/// Null when the picture has to be made and added.
const TextureRegion* Find(Key key);
const TextureRegion& Add(Key key, Texture picture, Vec2 offset = {});

/// Opaque white, for plain colour.
const TextureRegion& White();

/// Forgets every picture when the atlas has run full or the canvas is shown at another scale.
void BeginFrame(float canvasScale);

/// Lets go of every picture at the next frame; those still shown are made anew.
void StartOver();

}  // namespace Atlas
