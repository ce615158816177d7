/*
 * Makes sprites from SVG text or from a texture, and turns them into pixels only on request.
 * `Rasterise` picks a pixel size, looks in the shared atlas for that size and tone, and draws,
 * recolours and adds the picture only when it is not there.
 */
#include "engine/render/sprite.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/errors.h"
#include "engine/core/resources.h"
#include "engine/render/picture.h"

namespace {

/// Above this many pixels sizes go in steps, so that a growing image is not rasterised for every frame.
constexpr float exactUpTo = 160;
constexpr float sizeStep = 16;
constexpr float longestSide = 1536;

// The weights add up to 256, so white stays 255; (200, 100, 0) becomes 30400 / 256 = 118. Colours
// are premultiplied, so white at any opacity is the alpha value in all three channels.
void Recolor(Texture& picture, Sprite::Tone tone) {
  for (std::size_t at = 0; at < picture.pixels.size(); at += 4) {
    std::uint8_t* pixel = &picture.pixels[at];
    const int grey = (pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) / 256;
    std::fill_n(pixel, 3, tone == Sprite::Tone::Grey ? grey : pixel[3]);
  }
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svg, std::string name) {
  const auto size = Picture::SvgSize(svg);
  if (!size) throw std::invalid_argument("A sprite's SVG must declare a size or a view box.");
  std::shared_ptr<Sprite> sprite(new Sprite());
  Insets& border = sprite->border;
  // Numbers that the text lacks stay zero: "12 8" gives left 12 and top 8, with no right or
  // bottom.
  std::istringstream(Picture::SvgAttribute(svg, "data-slice")) >> border.left >> border.top >> border.right >>
      border.bottom;
  sprite->name = std::move(name);
  sprite->size = *size;
  sprite->svg = std::move(svg);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
  if (!texture || texture->pixels.empty()) return nullptr;
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->name = std::move(name);
  sprite->size = Vec2(texture->width, texture->height);
  sprite->texture = std::move(texture);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& path) {
  auto svg = Resources::ReadFile(path + ".svg");
  if (!svg) return nullptr;
  // Checked before `FromSvg`, whose own exception would not tell which file is damaged.
  if (!Picture::SvgSize(*svg)) throw FatalError("damaged asset: " + Resources::FilePath(path + ".svg"));
  // Without a slash `rfind` gives npos, and npos + 1 is 0, so the whole path becomes the name.
  return FromSvg(std::move(*svg), path.substr(path.rfind('/') + 1));
}

// Works on the longer side and scales both by it, which keeps the proportions. A 100 by 50 SVG at
// 2 pixels to a unit wants 200, goes up to 13 steps of 16 = 208, and becomes 208 by 104. A texture
// is capped at its own size, so it is never enlarged; no side falls below one pixel.
glm::ivec2 Sprite::PixelSize(float pixelsPerUnit) const {
  const float longest = std::max(size.x, size.y);
  float pixels = std::round(longest * pixelsPerUnit);
  if (pixels > exactUpTo) pixels = std::ceil(pixels / sizeStep) * sizeStep;
  pixels = std::min(pixels, texture ? longest : longestSide);
  return glm::max(glm::round(size * (pixels / longest)), 1.0f);
}

const TextureRegion& Sprite::Rasterise(float pixelsPerUnit, Tone tone) const {
  const glm::ivec2 pixels = PixelSize(pixelsPerUnit);
  // Width fills the upper 32 bits, height starts at bit 2 and the tone takes the lowest two, so
  // each combination has its own key.
  const Atlas::Key key{atlasOwner,
                       static_cast<std::uint64_t>(pixels.x) << 32 | pixels.y << 2 | static_cast<int>(tone)};
  if (const TextureRegion* region = Atlas::Find(key)) return *region;

  Texture picture;
  if (texture) {
    picture = Picture::Shrink(*texture, pixels.x, pixels.y);
  } else if (const auto drawn = Picture::RasteriseSvg(svg, pixels.x, pixels.y)) {
    picture = std::move(*drawn);
  }
  if (tone != Tone::Own) Recolor(picture, tone);
  return Atlas::Add(key, std::move(picture));
}
