/*
 * Draws a frame in two layers, redoing only what changed. `Draw` compares the camera's view and
 * the overlay with what the frame memory kept: changed parts of the world are redrawn into the
 * target, then the overlay goes on top and the target is shown in the window. The memory is given
 * a world or an overlay only once that has been drawn, because the next comparison takes it for
 * what the target holds.
 */
#include "engine/render/renderer.h"

#include <stdexcept>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/frame_target.h"

namespace {

// With no main camera the world is black and has no batches, so it can be compared and drawn like
// any other.
FrameMemory::World WhatTheCameraSees() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {.background = {0, 0, 0}};
  return {camera->background, camera->WorldToClip(), camera->See().Batches()};
}

}  // namespace

Renderer::Renderer(const Window& window) : window(window), device(std::make_unique<gl::Device>()) {}

Renderer::~Renderer() = default;

bool Renderer::Draw(const DrawList& overlay) {
  const Letterbox& area = window.GameArea();
  if (!target || target->Size() != area.size) {
    target = std::make_unique<gl::FrameTarget>(area.size);
    // The new target holds no world yet; without this an unchanged world would count as already
    // drawn.
    memory.Forget();
  }
  const FrameMemory::World world = WhatTheCameraSees();
  const std::vector<Rect> changed = memory.ChangedParts(world, area.size);
  const bool isNewWorld = !changed.empty();
  if (!isNewWorld && !memory.IsNewOverlay(overlay, area)) {
    counts.drawn = Drawn::nothing;
    return false;
  }

  if (isNewWorld) DrawWorld(world, changed);
  // Starting from the counts of the last drawn world lets a frame that redraws only the overlay
  // still report the whole picture.
  counts = worldCounts;
  counts.drawn = isNewWorld ? Drawn::world : Drawn::overlay;
  target->BeginOverlay();
  device->DrawOverlay(overlay, area.size);
  for (const DrawList::Batch& batch : overlay.batches) {
    counts.triangles += batch.indexCount / 3;
    ++counts.drawCalls;
  }
  target->Show(area);
  memory.KeepOverlay(overlay, area);

  // Only now has the memory let go of the last frame's assets.
  device->DropOrphans();
  counts.uploadedAssets = device->UploadedAssets();
  return true;
}

void Renderer::DrawWorld(const FrameMemory::World& world, const std::vector<Rect>& parts) {
  for (const Rect& part : parts) {
    target->BeginWorld(world.background, part);
    device->DrawWorld(world.batches, world.worldToClip);
    target->EndWorld(part);
  }
  // Counted once, however many parts were drawn: 5 batches over 2 changed parts count as 5 draw
  // calls.
  worldCounts = {};
  for (const WorldList::Batch& batch : world.batches) {
    worldCounts.triangles += batch.mesh->TriangleCount() * static_cast<int>(batch.instances.size());
    ++worldCounts.drawCalls;
  }
  memory.KeepWorld(world);
}

Texture Renderer::Capture() const {
  if (!target) throw std::logic_error("Nothing has been drawn yet.");
  return target->Read();
}
