#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/picture.h"

/// The readers behind `Picture::Read`, each for bytes that begin as its kind of file does. They hold no state
/// of their own, so any thread may use them.
namespace Picture {

inline constexpr char tooLarge[] = "the picture is too large";

/// A whole number written most significant byte first, as both kinds of file write them.
inline std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return value;
}

Decoded ReadPng(std::string_view png, int maxSide);
Decoded ReadJpeg(std::string_view jpeg, int maxSide);

}  // namespace Picture
