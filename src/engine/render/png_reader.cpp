#include <png.h>
#include <zlib.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/render/picture_readers.h"

namespace Picture {
namespace {

/// All that lives while the library reads. Its error exit jumps back past the library's frames alone: made
/// before the jump's target and reachable by the library, nothing here is lost or left stale.
struct Reader {
  explicit Reader(std::string_view bytes)
      : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, Fail, Ignore)), bytes(bytes) {
    if (png) info = png_create_info_struct(png);
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }

  static Reader& Of(png_structp png) { return *static_cast<Reader*>(png_get_error_ptr(png)); }

  [[noreturn]] static void Fail(png_structp png, png_const_charp message) {
    if (Of(png).error.empty()) Of(png).error = std::string("the picture cannot be read: ") + message;
    png_longjmp(png, 1);
  }

  static void Ignore(png_structp, png_const_charp) {}

  static void Take(png_structp png, png_bytep to, png_size_t size) {
    Reader& reader = Of(png);
    if (reader.bytes.size() - reader.at < size) png_error(png, "the file ends early");
    std::memcpy(to, reader.bytes.data() + reader.at, size);
    reader.at += size;
  }

  /// Every chunk beside the pixels passes here unread, and its text is never inflated. Reading them all
  /// would still cost time for nothing; a picture with many is one made to be costly.
  static int PassOver(png_structp png, png_unknown_chunkp) {
    if (++Of(png).sideChunks > mostSideChunks) {
      Of(png).error = "the picture has more chunks beside its pixels than a picture needs";
      png_longjmp(png, 1);
    }
    return 0;
  }

  png_structp png;
  png_infop info = nullptr;
  std::string_view bytes;
  std::size_t at = 0;
  int sideChunks = 0;
  std::string error;
  std::shared_ptr<Texture> texture = std::make_shared<Texture>();
  std::vector<png_bytep> rows;
};

/// Bytes of the inflated pixel stream that rows of this width take: a filter byte, then the samples.
std::uint64_t RowsBytes(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel) {
  if (width == 0 || height == 0) return 0;
  return height * (1 + (width * bitsPerPixel + 7) / 8);
}

/// What the pixel stream of a picture with this header inflates to: its rows, or the rows of the seven
/// passes of an interlaced one. Nothing for a header that is not one.
std::optional<std::uint64_t> PixelBytes(std::string_view header) {
  if (header.size() != 13) return std::nullopt;
  const std::uint64_t width = BigEndian(header.substr(0, 4));
  const std::uint64_t height = BigEndian(header.substr(4, 4));
  const int depth = static_cast<unsigned char>(header[8]);
  const int colourType = static_cast<unsigned char>(header[9]);
  static constexpr std::array<std::uint64_t, 7> samples = {1, 0, 3, 1, 2, 0, 4};
  if (colourType >= std::ssize(samples) || samples[colourType] == 0) return std::nullopt;
  const std::uint64_t bitsPerPixel = samples[colourType] * depth;
  if (header[12] == 0) return RowsBytes(width, height, bitsPerPixel);
  struct Pass {
    std::uint64_t x, y, stepX, stepY;
  };
  static constexpr Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  std::uint64_t sum = 0;
  for (const auto& [x, y, stepX, stepY] : passes) {
    const auto across = [](std::uint64_t size, std::uint64_t start, std::uint64_t step) {
      return size > start ? (size - start + step - 1) / step : 0;
    };
    sum += RowsBytes(across(width, x, stepX), across(height, y, stepY), bitsPerPixel);
  }
  return sum;
}

/// False when the compressed pixels of the file go on after its last row. The library would inflate them
/// all before it let go, and a few megabytes can open to gigabytes; here they are opened only up to what
/// the rows need. What else is wrong with the file is left for the library to find.
bool PixelsEndWithTheRows(std::string_view png) {
  std::optional<std::uint64_t> needed;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  std::array<Bytef, 1 << 16> scratch;
  std::uint64_t inflated = 0;
  bool isInPixels = false;
  int status = Z_OK;
  for (std::size_t at = 8; at + 12 <= png.size() && status == Z_OK;) {
    const std::size_t length = BigEndian(png.substr(at, 4));
    const std::string_view type = png.substr(at + 4, 4);
    const std::string_view data = png.substr(at + 8, std::min<std::size_t>(length, png.size() - at - 8));
    // Only the header that comes first counts, as it does for the library, which refuses any other; a later
    // one could claim a picture large enough to have every byte inflated.
    if (type == "IHDR" && at == 8) needed = PixelBytes(data);
    at += 12 + data.size();
    if (type != "IDAT") {
      // Only the first run of pixel chunks counts, as it does for the library.
      if (isInPixels) break;
      continue;
    }
    isInPixels = true;
    if (!needed) break;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    while (stream.avail_in > 0 && status == Z_OK && inflated <= *needed) {
      stream.next_out = scratch.data();
      stream.avail_out = static_cast<uInt>(std::min<std::uint64_t>(scratch.size(), *needed + 1 - inflated));
      status = inflate(&stream, Z_NO_FLUSH);
      inflated += stream.next_out - scratch.data();
    }
    if (inflated > *needed) break;
  }
  inflateEnd(&stream);
  return !needed || inflated <= *needed;
}

}  // namespace

Decoded ReadPng(std::string_view bytes, int maxSide) {
  if (!PixelsEndWithTheRows(bytes)) return {.error = "the picture holds more pixels than its rows need"};
  Reader reader(bytes);
  if (!reader.png || !reader.info) return {.error = "there is no memory to read the picture"};
  if (setjmp(png_jmpbuf(reader.png))) return {.error = reader.error};

  png_set_read_fn(reader.png, &reader, Reader::Take);
  png_set_user_limits(reader.png, maxSide, maxSide);
  png_set_keep_unknown_chunks(reader.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_read_user_chunk_fn(reader.png, nullptr, Reader::PassOver);
  png_read_info(reader.png, reader.info);

  png_set_expand(reader.png);
  png_set_strip_16(reader.png);
  png_set_gray_to_rgb(reader.png);
  png_set_add_alpha(reader.png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(reader.png);
  png_read_update_info(reader.png, reader.info);

  Texture& texture = *reader.texture;
  texture.width = static_cast<int>(png_get_image_width(reader.png, reader.info));
  texture.height = static_cast<int>(png_get_image_height(reader.png, reader.info));
  const std::size_t stride = std::size_t{4} * texture.width;
  if (png_get_rowbytes(reader.png, reader.info) != stride) png_error(reader.png, "an unexpected pixel form");
  texture.pixels.resize(stride * texture.height);
  for (int y = 0; y < texture.height; ++y) reader.rows.push_back(texture.pixels.data() + stride * y);
  // What follows the pixels is never read: only text and such could be there.
  png_read_image(reader.png, reader.rows.data());

  for (std::size_t at = 0; at < texture.pixels.size(); at += 4) {
    std::uint8_t* pixel = &texture.pixels[at];
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  return {.texture = std::move(reader.texture)};
}

}  // namespace Picture
