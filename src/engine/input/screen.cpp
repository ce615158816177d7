#include "engine/input/screen.h"

#include "engine/core/forever.h"

namespace Screen {
namespace {

Vec2 size{486, 1080};

}  // namespace

void SetSize(Vec2 pixels) { size = glm::max(pixels, Vec2(1)); }

Vec2 Size() { return size; }

void SetDevice(Device device) { Forever<Device>() = std::move(device); }

const Device& GetDevice() { return Forever<Device>(); }

Rect SafeArea() { return {{0, GetDevice().unsafeBottom}, {size.x, size.y - GetDevice().unsafeTop}}; }

}  // namespace Screen
