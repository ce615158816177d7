#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

/// Picture files to textures and back.
namespace Picture {

inline constexpr int largestSide = 2048;

/// PNG, JPEG or SVG bytes. Null when they are none of these, are damaged, or declare a side above
/// `maxSide`; that is found out before any pixel is decoded, so the bytes may come from the network.
std::shared_ptr<Texture> Decode(std::string_view bytes, int maxSide = largestSide);

/// The bytes of a PNG file. Throws for a texture without pixels.
std::string EncodePng(const Texture& texture);

/// A copy at a size no larger than the source's, each pixel the mean of those it covers.
Texture Shrink(const Texture& source, int width, int height);

/// The size that an SVG document declares, or nothing when it declares none.
std::optional<Vec2> SvgSize(std::string_view svg);

/// An attribute of the document's root element; empty when it has none of that name.
std::string SvgAttribute(std::string_view svg, std::string_view name);

/// The document stretched over exactly this many pixels. Null when it cannot be read.
std::shared_ptr<Texture> RasteriseSvg(std::string_view svg, int width, int height);

}  // namespace Picture
