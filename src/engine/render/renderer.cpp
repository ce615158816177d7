#include "engine/render/renderer.h"

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"

Renderer::Renderer(const Window& window) : window(window), device(std::make_unique<gl::Device>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& overlay) {
  counts = {};
  const Ref<Camera> camera = Camera::Main();
  device->BeginFrame(window.GameArea(), camera ? camera->background : Color{0, 0, 0});
  if (camera) {
    const std::vector<WorldList::Batch> batches = camera->See().Batches();
    device->DrawWorld(batches, camera->WorldToClip());
    for (const WorldList::Batch& batch : batches) {
      counts.triangles += batch.mesh->TriangleCount() * static_cast<int>(batch.instances.size());
      ++counts.drawCalls;
    }
  }
  device->DrawOverlay(overlay);
  for (const DrawList::Batch& batch : overlay.batches) {
    counts.triangles += batch.indexCount / 3;
    ++counts.drawCalls;
  }
  counts.uploadedAssets = device->UploadedAssets();
}

Texture Renderer::Capture() const { return device->ReadGameArea(); }
