#include "engine/render/frame_memory.h"

#include <cstring>
#include <type_traits>

namespace {

int RevisionOf(const std::shared_ptr<Texture>& texture) { return texture ? texture->revision : 0; }

/// Bit for bit, which is what the driver would be given: plain numbers with no gaps between them.
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  static_assert(std::is_standard_layout_v<T> && sizeof(T) % sizeof(float) == 0);
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameArea(const Letterbox& a, const Letterbox& b) {
  return a.windowSize == b.windowSize && a.corner == b.corner && a.size == b.size;
}

}  // namespace

bool FrameMemory::IsNewWorld(const World& now) const {
  if (!world || world->background != now.background || world->worldToClip != now.worldToClip ||
      world->batches.size() != now.batches.size()) {
    return true;
  }
  for (std::size_t i = 0; i < now.batches.size(); ++i) {
    const Batch& kept = world->batches[i];
    const WorldList::Batch& batch = now.batches[i];
    if (kept.mesh != batch.mesh || kept.material != *batch.material ||
        kept.textureRevision != RevisionOf(batch.material->texture) ||
        !SameBytes(kept.instances, batch.instances)) {
      return true;
    }
  }
  return false;
}

bool FrameMemory::IsNewOverlay(const DrawList& now, const Letterbox& area) const {
  if (!overlay || !SameArea(overlay->area, area) || overlay->list.batches.size() != now.batches.size() ||
      !SameBytes(overlay->list.vertices, now.vertices) || overlay->list.indices != now.indices) {
    return true;
  }
  for (std::size_t i = 0; i < now.batches.size(); ++i) {
    const DrawList::Batch& kept = overlay->list.batches[i];
    const DrawList::Batch& batch = now.batches[i];
    if (kept.texture != batch.texture || overlay->textureRevisions[i] != RevisionOf(batch.texture) ||
        kept.clip != batch.clip || kept.firstIndex != batch.firstIndex ||
        kept.indexCount != batch.indexCount) {
      return true;
    }
  }
  return false;
}

void FrameMemory::KeepWorld(const World& now) {
  KeptWorld& kept = world.emplace(KeptWorld{now.background, now.worldToClip, {}});
  kept.batches.reserve(now.batches.size());
  for (const WorldList::Batch& batch : now.batches) {
    kept.batches.push_back(
        {batch.mesh, *batch.material, RevisionOf(batch.material->texture), batch.instances});
  }
}

void FrameMemory::KeepOverlay(const DrawList& now, const Letterbox& area) {
  KeptOverlay& kept = overlay.emplace(KeptOverlay{area, now, {}});
  for (const DrawList::Batch& batch : now.batches) kept.textureRevisions.push_back(RevisionOf(batch.texture));
}

void FrameMemory::Forget() {
  world.reset();
  overlay.reset();
}
