#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/event.h"

/// The area that the game is shown in, in pixels from its bottom left. Main thread only.
namespace Screen {

/// What a phone tells of its display. A desktop has no cut-outs.
struct Device {
  std::string model = "Desktop";
  std::vector<Rect> cutouts;
  /// Pixels at the top and the bottom edge that controls should keep clear of.
  float unsafeTop = 0;
  float unsafeBottom = 0;
  float dpi = 160;
};

void SetSize(Vec2 pixels);
Vec2 Size();
/// Raised by `SetSize` when the size changes.
Event<>& Resized();
inline float Width() { return Size().x; }
inline float Height() { return Size().y; }

void SetDevice(Device device);
const Device& GetDevice();
Rect SafeArea();

}  // namespace Screen
