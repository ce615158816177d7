/*
 * Puts the list entry for an index on the object's renderer, as its sprite or as its material's
 * texture.
 */
#include "ui/index/bhv_sprite_index.h"

#include "engine/scene/scene_object.h"

namespace OrvixBehaviour {

void BhvSpriteIndex::UpdateFromIndex(int index) {
  const auto spriteRenderer = Object().Get<SpriteRenderer>();
  if (!spriteRenderer || sprites.empty()) return;
  // `SetIndex` clamps, but `OnWake` passes `_index` as it was set, so the range is tested here.
  spriteRenderer->sprite = index >= 0 && index <= LastIndex() ? sprites[index] : nullptr;
}

void BhvTextureIndex::ChangeTexture(int index) {
  const auto renderer = Object().Get<SurfaceRenderer>();
  // In range, as `SetIndex` clamps and skips `Draw` for an empty list.
  if (renderer && renderer->material && textures[index]) renderer->material->texture = textures[index];
}

}  // namespace OrvixBehaviour
