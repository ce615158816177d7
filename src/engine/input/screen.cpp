#include "engine/input/screen.h"

#include <utility>

#include "engine/core/forever.h"

namespace Screen {
namespace {

Vec2 size{486, 1080};

}  // namespace

void SetSize(Vec2 pixels) {
  if (std::exchange(size, glm::max(pixels, Vec2(1))) != size) Resized().Raise();
}

Vec2 Size() { return size; }

Event<>& Resized() { return Forever<Event<>>(); }

void SetDevice(Device device) { Forever<Device>() = std::move(device); }

const Device& GetDevice() { return Forever<Device>(); }

Rect SafeArea() { return {{0, GetDevice().unsafeBottom}, {size.x, size.y - GetDevice().unsafeTop}}; }

}  // namespace Screen
