#pragma once

#include <cstdint>
#include <string>

/// Pictures that are valid, small on the wire and costly to read, made on the spot.
namespace HostilePictures {

/// A grey progressive JPEG `side` pixels square (a multiple of 8) whose one scan comes `scans` times.
std::string RepeatedScans(int side, int scans);

/// A 2 by 2 PNG with `chunks` compressed text chunks before its pixels, each opening to `bytesEach` bytes.
std::string PackedTexts(int chunks, int bytesEach);

/// A black PNG `side` pixels square, grey and 8 bits deep, plain or interlaced, whose compressed pixels
/// inflate to `inflatedBytes` zeros: rows that need fewer are followed by what no row takes. Gigabytes
/// take a few megabytes.
std::string EndlessPixels(int side, std::uint64_t inflatedBytes, bool isInterlaced = false);

/// `png` with a second header after its own, for a picture `side` pixels square of 16-bit colour and alpha:
/// one that a reader of the later header would take to need gigabytes of pixels.
std::string SecondHeader(const std::string& png, int side);

}  // namespace HostilePictures
