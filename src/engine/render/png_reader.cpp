#include <png.h>

#include <csetjmp>
#include <cstring>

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

}  // namespace

Decoded ReadPng(std::string_view bytes, int maxSide) {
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
