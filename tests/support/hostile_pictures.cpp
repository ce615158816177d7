#include "support/hostile_pictures.h"

#include <zlib.h>

#include "engine/render/picture.h"

namespace HostilePictures {
namespace {

void BigEndian(std::string& to, std::uint32_t value, int bytes) {
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) to += static_cast<char>(value >> shift & 0xff);
}

/// A marker segment: the marker, then a length that counts itself.
std::string Segment(unsigned char marker, const std::string& body) {
  std::string segment{'\xff', static_cast<char>(marker)};
  BigEndian(segment, body.size() + 2, 2);
  return segment + body;
}

/// A chunk with its length and check sum.
std::string Chunk(const std::string& type, const std::string& data) {
  std::string chunk;
  BigEndian(chunk, data.size(), 4);
  chunk += type + data;
  const auto* typed = reinterpret_cast<const Bytef*>(chunk.data() + 4);
  BigEndian(chunk, crc32(0, typed, static_cast<uInt>(type.size() + data.size())), 4);
  return chunk;
}

/// Raw deflate of `count` zeros, ending on a byte with the window forgotten, so that copies of it follow
/// one another as they stand.
std::string DeflatedZeros(std::size_t count) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  std::string zeros(count, '\0');
  std::string packed(deflateBound(&stream, count) + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
  stream.avail_in = static_cast<uInt>(count);
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FULL_FLUSH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

}  // namespace

std::string RepeatedScans(int side, int scans) {
  std::string jpeg = "\xff\xd8";
  jpeg += Segment(0xdb, '\0' + std::string(64, '\1'));  // one quantisation table of ones
  std::string frame = "\x08";                           // 8 bits a sample
  BigEndian(frame, side, 2);
  BigEndian(frame, side, 2);
  frame += std::string("\x01\x01\x11\x00", 4);  // one component, sampled 1:1, with table 0
  jpeg += Segment(0xc2, frame);
  // A table for the first coefficients of one code, "0", that means "no change": every block is a bit.
  jpeg += Segment(0xc4, std::string("\x00\x01", 2) + std::string(15, '\0') + '\0');
  const std::string scan = Segment(0xda, std::string("\x01\x01\x00\x00\x00\x00", 6)) +
                           std::string((side / 8 * (side / 8) + 7) / 8, '\0');
  for (int i = 0; i < scans; ++i) jpeg += scan;
  return jpeg + "\xff\xd9";
}

std::string PackedTexts(int chunks, int bytesEach) {
  const std::string plain(bytesEach, ' ');
  std::string packed(compressBound(plain.size()), '\0');
  uLongf packedSize = packed.size();
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
            reinterpret_cast<const Bytef*>(plain.data()), plain.size(), Z_BEST_COMPRESSION);
  packed.resize(packedSize);

  const std::string png = Picture::EncodePng({2, 2, std::vector<std::uint8_t>(16, 255)});
  constexpr std::size_t afterHeader = 8 + 25;
  const std::string text = Chunk("zTXt", std::string("Comment\0\0", 9) + packed);
  std::string texts;
  for (int i = 0; i < chunks; ++i) texts += text;
  return png.substr(0, afterHeader) + texts + png.substr(afterHeader);
}

std::string EndlessPixels(int side, std::uint64_t inflatedBytes, bool isInterlaced) {
  constexpr std::uint64_t piece = 1 << 20;
  const std::string whole = DeflatedZeros(piece);
  std::string stream = "\x78\xda";
  for (std::uint64_t left = inflatedBytes / piece; left > 0; --left) stream += whole;
  stream += DeflatedZeros(inflatedBytes % piece);
  // The last block, empty, then the check sum of so many zeros.
  stream += std::string("\x03\x00", 2);
  BigEndian(stream, static_cast<std::uint32_t>(inflatedBytes % 65521 << 16 | 1), 4);

  std::string header;
  BigEndian(header, side, 4);
  BigEndian(header, side, 4);
  header += std::string("\x08\x00\x00\x00", 4) + static_cast<char>(isInterlaced);
  std::string png = "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header);
  for (std::size_t at = 0; at < stream.size(); at += piece) png += Chunk("IDAT", stream.substr(at, piece));
  return png + Chunk("IEND", "");
}

std::string SecondHeader(const std::string& png, int side) {
  std::string header;
  BigEndian(header, side, 4);
  BigEndian(header, side, 4);
  header += std::string("\x10\x06\x00\x00\x00", 5);
  constexpr std::size_t afterHeader = 8 + 25;
  return png.substr(0, afterHeader) + Chunk("IHDR", header) + png.substr(afterHeader);
}

}  // namespace HostilePictures
