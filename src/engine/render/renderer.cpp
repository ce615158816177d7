#include "engine/render/renderer.h"

#include <stdexcept>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/frame_target.h"

Renderer::Renderer(const Window& window) : window(window), device(std::make_unique<gl::Device>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& overlay) {
  counts = {};
  const Letterbox& area = window.GameArea();
  if (!target || target->Size() != area.size) target = std::make_unique<gl::FrameTarget>(area.size);
  device->DropOrphans();

  const Ref<Camera> camera = Camera::Main();
  target->BeginWorld(camera ? camera->background : Color{0, 0, 0});
  if (camera) {
    const std::vector<WorldList::Batch> batches = camera->See().Batches();
    device->DrawWorld(batches, camera->WorldToClip());
    for (const WorldList::Batch& batch : batches) {
      counts.triangles += batch.mesh->TriangleCount() * static_cast<int>(batch.instances.size());
      ++counts.drawCalls;
    }
  }

  target->BeginOverlay();
  device->DrawOverlay(overlay, area.size);
  for (const DrawList::Batch& batch : overlay.batches) {
    counts.triangles += batch.indexCount / 3;
    ++counts.drawCalls;
  }

  target->Show(area);
  counts.uploadedAssets = device->UploadedAssets();
}

Texture Renderer::Capture() const {
  if (!target) throw std::logic_error("Nothing has been drawn yet.");
  return target->Read();
}
