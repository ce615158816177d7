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

/// Bounds on the work of reading a PNG or JPEG file, beside its side, which a real picture stays far within:
/// scans of a progressive JPEG, and chunks of a PNG file that are neither pixels nor transparency.
inline constexpr int mostScans = 100;
inline constexpr int mostSideChunks = 64;

struct Decoded {
  /// Null when the bytes were refused.
  std::shared_ptr<Texture> texture;
  /// Why they were.
  std::string error;
};

/// PNG, JPEG or SVG bytes, refused when they are none of these, are damaged, or declare a side above
/// `maxSide`. A PNG or JPEG file may come from the network: its side is found out before any pixel is
/// decoded, its work is bounded, and no text it holds is read. Any thread.
Decoded Read(std::string_view bytes, int maxSide = largestSide);

/// `Read`'s texture.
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
