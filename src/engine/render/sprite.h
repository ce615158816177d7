#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/atlas.h"

/// Distances inward from the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
  Vec2 Sum() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// A picture for the canvas, measured in canvas units. It has no pixels until it is drawn.
class Sprite {
 public:
  /// `White` keeps only the shape.
  enum class Tone { Own, Grey, White };

  /// The border comes from `data-slice="left top right bottom"` on the root. Throws for a document that
  /// declares no size.
  static std::shared_ptr<Sprite> FromSvg(std::string svg, std::string name = {});

  /// One unit to a pixel. Null for a null texture.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {});

  /// For `Resources::Load`: "art/coin" is the file art/coin.svg, and is named "coin".
  static std::shared_ptr<Sprite> LoadAsset(const std::string& path);

  const std::string& Name() const { return name; }
  Vec2 Size() const { return size; }

  /// What a sliced image does not stretch.
  const Insets& Border() const { return border; }

  /// The picture made for about this many pixels to a unit, valid for the frame being drawn.
  const TextureRegion& Rasterise(float pixelsPerUnit, Tone tone = Tone::Own) const;

 private:
  Sprite() = default;
  glm::ivec2 PixelSize(float pixelsPerUnit) const;

  std::string name;
  Vec2 size;
  Insets border;
  std::string svg;
  std::shared_ptr<Texture> texture;
  std::uint32_t atlasOwner = Atlas::NewOwner();
};
