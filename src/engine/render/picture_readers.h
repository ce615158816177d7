#pragma once

#include <string_view>

#include "engine/render/picture.h"

/// The readers behind `Picture::Read`, each for bytes that begin as its kind of file does. They hold no state
/// of their own, so any thread may use them.
namespace Picture {

inline constexpr char tooLarge[] = "the picture is too large";

Decoded ReadPng(std::string_view png, int maxSide);
Decoded ReadJpeg(std::string_view jpeg, int maxSide);

}  // namespace Picture
