/*
 * Puts the sprite at the drawn index on an image, which is looked up on first need and then kept.
 */
#include "ui/index/ui_frame_index.h"

#include "engine/scene/scene_object.h"

namespace OrvixUI {

Ref<Image> UIFrameIndex::GetImage() {
  if (!targetImage) targetImage = Object().Get<Image>();
  return targetImage;
}

void UIFrameIndex::Draw(int index) {
  // The `GetImage` call also fills `targetImage`, which the lines below dereference.
  if (!sprites[index] || !GetImage()) return;
  targetImage->sprite = sprites[index];
  if (!lockedSize) targetImage->SetNativeSize();
}

}  // namespace OrvixUI
