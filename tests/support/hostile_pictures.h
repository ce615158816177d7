#pragma once

#include <string>

/// Pictures that are valid, small on the wire and costly to read, made on the spot.
namespace HostilePictures {

/// A grey progressive JPEG `side` pixels square (a multiple of 8) whose one scan comes `scans` times.
std::string RepeatedScans(int side, int scans);

/// A 2 by 2 PNG with `chunks` compressed text chunks before its pixels, each opening to `bytesEach` bytes.
std::string PackedTexts(int chunks, int bytesEach);

}  // namespace HostilePictures
