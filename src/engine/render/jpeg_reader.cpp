#include <csetjmp>
#include <cstdio>

// After <cstdio>, whose FILE it takes as given.
#include <jpeglib.h>

#include "engine/render/picture_readers.h"

namespace Picture {
namespace {

/// All that lives while the library reads. Its error exit jumps back past the library's frames alone: made
/// before the jump's target and reachable by the library, nothing here is lost or left stale.
struct Reader {
  Reader() {
    info.err = jpeg_std_error(&errors);
    errors.error_exit = Fail;
    errors.output_message = [](j_common_ptr) {};
    progress.progress_monitor = CountScans;
    info.client_data = this;
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader() { jpeg_destroy_decompress(&info); }

  static Reader& Of(j_common_ptr info) { return *static_cast<Reader*>(info->client_data); }

  [[noreturn]] static void Fail(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    Of(info).error = std::string("the picture cannot be read: ") + message;
    std::longjmp(Of(info).jump, 1);
  }

  /// Called as each scan is read. Every scan costs a pass over the whole picture, and a good one has about
  /// ten, so one with many more was made to be costly.
  static void CountScans(j_common_ptr common) {
    if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number <= mostScans) return;
    Of(common).error = "the picture has more scans than a picture needs";
    std::longjmp(Of(common).jump, 1);
  }

  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf jump{};
  std::string error;
  std::shared_ptr<Texture> texture = std::make_shared<Texture>();
};

}  // namespace

Decoded ReadJpeg(std::string_view bytes, int maxSide) {
  Reader reader;
  if (setjmp(reader.jump)) return {.error = reader.error};

  jpeg_create_decompress(&reader.info);
  reader.info.progress = &reader.progress;
  jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&reader.info, TRUE);
  jpeg_decompress_struct& info = reader.info;
  if (static_cast<int>(std::max(info.image_width, info.image_height)) > maxSide) {
    return {.error = tooLarge};
  }
  // Print colours are stored inverted, as the tools that write them do.
  const bool isPrint = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = isPrint ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&info);

  Texture& texture = *reader.texture;
  texture.width = static_cast<int>(info.output_width);
  texture.height = static_cast<int>(info.output_height);
  const std::size_t stride = std::size_t{4} * texture.width;
  texture.pixels.resize(stride * texture.height);
  while (info.output_scanline < info.output_height) {
    JSAMPLE* row = texture.pixels.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  if (isPrint) {
    for (std::size_t at = 0; at < texture.pixels.size(); at += 4) {
      std::uint8_t* pixel = &texture.pixels[at];
      for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel[3] / 255;
      pixel[3] = 255;
    }
  }
  // Anything after the last scan is never read.
  return {.texture = std::move(reader.texture)};
}

}  // namespace Picture
