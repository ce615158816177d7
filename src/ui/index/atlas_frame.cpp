/*
 * Turns a name, an index or a random pick into a sprite of `atlas` for the subclass's `Show`. The
 * ways of choosing meet in `SetFrameName`.
 */
#include "ui/index/atlas_frame.h"

#include "engine/core/random.h"
#include "foundation/text/strings.h"

void AtlasFrame::SetFrameName(std::string name) {
  // Looked up before the move takes `name` away. The name is kept even when no sprite has it.
  ResetImageSprite(name);
  _frameName = std::move(name);
}

std::string AtlasFrame::GetNameFromTemplate(int index) const {
  // The template "icon_*" with index 3 gives "icon_3".
  return Strings::ReplaceAll(atlasNameTemplate, "*", std::to_string(index));
}

std::string AtlasFrame::ResetImageSprite(const std::string& name) {
  const auto sprite = atlas ? atlas->Find(name) : nullptr;
  if (!sprite && defaultSprite) {
    _index = 0;
    return defaultSprite->Name();
  }
  Show(sprite);
  return sprite ? name : std::string();
}

void AtlasFrame::SetRandomIndex(int min, int max) { SetIndex(Random::Range(min, max)); }

void AtlasFrame::SetRandomFrameName() {
  if (!atlas || atlas->sprites.empty()) return;
  const auto& sprite = atlas->sprites[Random::Range(0, static_cast<int>(atlas->sprites.size()))];
  // The pick is looked up again by name, so the atlas must find it without "(Clone)".
  SetFrameName(Strings::ReplaceAll(sprite->Name(), "(Clone)", ""));
}
