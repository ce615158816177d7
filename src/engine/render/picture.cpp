/*
 * Turns picture bytes into textures and textures into PNG bytes. `Read` tells the kind by the
 * first bytes and takes the declared size from the header, so a picture too large is refused
 * before a decoder runs. PNG and JPEG then go to their own readers, and anything else is tried as
 * SVG, which is rewritten to the wanted size and drawn through `Load`. Textures drawn here hold
 * colours multiplied by alpha, which `EncodePng` undoes.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cctype>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "engine/render/picture_readers.h"

namespace Picture {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
constexpr auto nowhere = std::string_view::npos;

/// The stand-in server makes pictures on its threads, and surfaces share a table of pixel formats whose own
/// guard ThreadSanitizer cannot see.
std::mutex surfaceLock;

// `load` must leave the stream open, as it is closed here. The stream reads `bytes` in place,
// without a copy.
template <class Decoder>
std::shared_ptr<Texture> Load(std::string_view bytes, Decoder load) {
  const std::lock_guard guard(surfaceLock);
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return nullptr;
  const Surface loaded(load(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!loaded) return nullptr;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return nullptr;

  auto texture = std::make_shared<Texture>(Texture{.width = rgba->w, .height = rgba->h});
  texture->pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  std::uint8_t* to = texture->pixels.data();
  for (int y = 0; y < rgba->h; ++y) {
    // A surface's rows may be padded, so each starts at a multiple of the pitch, while the
    // texture's rows are packed.
    const std::uint8_t* from =
        static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x, from += 4, to += 4) {
      // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
      // division would give 100.
      for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
      to[3] = from[3];
    }
  }
  return texture;
}

std::optional<Vec2> PngSize(std::string_view png) {
  // The signature takes 8 bytes and the first chunk's length 4, so its type is at 12, the width at
  // 16 and the height at 20.
  if (png.size() < 24 || png.substr(12, 4) != "IHDR") return std::nullopt;
  return Vec2(BigEndian(png.substr(16, 4)), BigEndian(png.substr(20, 4)));
}

std::optional<Vec2> JpegSize(std::string_view jpeg) {
  // Walks the segments from behind the two opening bytes. A frame's segment has its height at 5
  // and its width at 7, so nine bytes must be left.
  for (std::size_t at = 2; at + 9 <= jpeg.size() && jpeg[at] == '\xff';) {
    const std::uint32_t marker = BigEndian(jpeg.substr(at + 1, 1));
    // c4, c8 and cc lie in the same range but start no frame.
    const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (startsFrame) return Vec2(BigEndian(jpeg.substr(at + 7, 2)), BigEndian(jpeg.substr(at + 5, 2)));
    // A marker without a length has no place before the frame and could hide the real one.
    if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) break;
    // ff in the marker's place is padding, so it moves on by one byte. A length counts its own two
    // bytes but not the marker's: 16 at position 2 leads to 20. Even a length of 0 moves on, so
    // the loop ends.
    at += marker == 0xff ? 1 : 2 + BigEndian(jpeg.substr(at + 2, 2));
  }
  return std::nullopt;
}

/// From "<svg" up to the bracket that ends the tag.
std::string_view RootTag(std::string_view svg) {
  const std::size_t start = svg.find("<svg");
  const std::size_t end = svg.find('>', start);
  return end == nowhere ? std::string_view() : svg.substr(start, end - start);
}

}  // namespace

Decoded Read(std::string_view bytes, int maxSide) {
  const bool isPng = bytes.starts_with("\x89PNG");
  const bool isJpeg = bytes.starts_with("\xff\xd8");
  const auto size = isPng ? PngSize(bytes) : isJpeg ? JpegSize(bytes) : SvgSize(bytes);
  // At least 1 on each side also means that cutting an SVG's fractional size to whole pixels below
  // never gives 0.
  if (!size || size->x < 1 || size->y < 1) return {.error = "the bytes are no picture"};
  const auto limit = static_cast<float>(maxSide);
  if (size->x > limit || size->y > limit) return {.error = tooLarge};
  if (isPng) return ReadPng(bytes, maxSide);
  if (isJpeg) return ReadJpeg(bytes, maxSide);
  auto texture = RasteriseSvg(bytes, static_cast<int>(size->x), static_cast<int>(size->y));
  if (!texture) return {.error = "the drawing cannot be read"};
  return {.texture = std::move(texture)};
}

std::shared_ptr<Texture> Decode(std::string_view bytes, int maxSide) { return Read(bytes, maxSide).texture; }

std::string EncodePng(const Texture& texture) {
  std::vector<std::uint8_t> straight = texture.pixels;
  for (std::size_t at = 0; at < straight.size(); at += 4) {
    const int alpha = straight[at + 3];
    // Alpha 0 would divide by zero, and 255 would change nothing.
    if (alpha == 0 || alpha == 255) continue;
    // The division cuts off, so a round trip can lose a little: 200 at alpha 128 is stored as 100
    // and comes back as 199. The cap is for colours above their alpha.
    for (std::size_t i = at; i < at + 3; ++i) straight[i] = std::min(255, straight[i] * 255 / alpha);
  }
  const std::lock_guard guard(surfaceLock);
  // Borrows the memory of `straight`, which therefore has to outlive the surface.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), texture.width, texture.height, 32,
                                                           texture.width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);

  // Room for pixels that do not compress at all.
  std::string png(straight.size() * 2 + 1024, '\0');
  SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  const bool saved = surface && !straight.empty() && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
  // The position after writing is the file's length, so it must be read before the stream is
  // closed.
  png.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  if (!saved) throw std::runtime_error("The picture cannot be written as PNG.");
  return png;
}

Texture Shrink(const Texture& source, int width, int height) {
  if (width < 1 || height < 1 || width > source.width || height > source.height) {
    throw std::invalid_argument("A picture shrinks to between one pixel and its own size.");
  }
  // Source pixels per result pixel, at least 1 each way. From 3 columns to 2 it is 1.5, so the
  // first result takes column 0 whole and half of column 1.
  const Vec2 step = Vec2(source.width, source.height) / Vec2(width, height);
  Texture result{.width = width, .height = height};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rect area{Vec2(x, y) * step, Vec2(x + 1, y + 1) * step};
      const glm::ivec2 first(area.min);
      // Rounding can push the last area past the source's edge, hence the limit.
      const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(area.max)), {source.width, source.height});
      Vec4 sum(0);
      for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
          const Rect share = area.Intersection({Vec2(column, row), Vec2(column + 1, row + 1)});
          const std::uint8_t* pixel = source.At(column, row);
          sum += Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) * (share.Width() * share.Height());
        }
      }
      // Half is added because the cast below cuts off, and the cap keeps the result within a byte.
      const Vec4 mean = glm::min(sum / (step.x * step.y) + 0.5f, 255.0f);
      for (int i = 0; i < 4; ++i) result.pixels.push_back(static_cast<std::uint8_t>(mean[i]));
    }
  }
  return result;
}

std::string SvgAttribute(std::string_view svg, std::string_view name) {
  const std::string_view tag = RootTag(svg);
  const std::string key = std::string(name) + '=';
  // Starts at 1 so that a character before the match exists. It must be a space, or "width=" would
  // be found inside "stroke-width=".
  for (std::size_t at = tag.find(key, 1); at != nowhere; at = tag.find(key, at + 1)) {
    const std::size_t quote = at + key.size();
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || quote >= tag.size()) continue;
    // Ends at the same kind of quote that opened the value; if none follows, the rest of the tag
    // is taken.
    return std::string(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
  }
  return {};
}

std::optional<Vec2> SvgSize(std::string_view svg) {
  const auto length = [svg](std::string_view name) {
    const std::string text = SvgAttribute(svg, name);
    float value = 0;
    // A percentage has no size of its own, so it stays 0 and leads to the viewBox.
    if (!text.ends_with('%')) std::istringstream(text) >> value;
    return value;
  };
  Vec2 size(length("width"), length("height"));
  // One unusable side replaces both: width="100%" height="50" with the viewBox "0,0,48,24" gives
  // 48 by 24. Without a viewBox the size stays unusable and nothing is returned.
  if (size.x <= 0 || size.y <= 0) {
    std::string box = SvgAttribute(svg, "viewBox");
    std::replace(box.begin(), box.end(), ',', ' ');
    Vec2 corner;
    std::istringstream(box) >> corner.x >> corner.y >> size.x >> size.y;
  }
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

std::shared_ptr<Texture> RasteriseSvg(std::string_view svg, int width, int height) {
  const auto size = SvgSize(svg);
  const std::string_view root = RootTag(svg);
  if (!size) return nullptr;

  // The decoder only scales evenly and rounds the size up, which leaves a half-covered last row. Giving the
  // root a new size avoids that; of two attributes with one name the later counts.
  std::string box = SvgAttribute(svg, "viewBox");
  // The old size stands in for a missing viewBox, so the drawing is stretched and not cropped.
  if (box.empty()) box = fmt::format("0 0 {} {}", size->x, size->y);
  std::string resized(svg);
  // `root` is a view into `svg`, so the pointers' difference is its offset. The text goes in at
  // the end of the tag, but before the slash of one that closes itself.
  resized.insert(
      root.data() - svg.data() + root.size() - (root.ends_with('/') ? 1 : 0),
      fmt::format(R"( viewBox="{}" width="{}" height="{}" preserveAspectRatio="none")", box, width, height));
  return Load(resized, [=](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, width, height); });
}

}  // namespace Picture
