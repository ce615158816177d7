#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

/// Sprites that are looked up by their names.
struct SpriteCollection {
  std::vector<std::shared_ptr<Sprite>> sprites;

  /// Null when none has the name.
  std::shared_ptr<Sprite> Find(std::string_view name) const {
    const auto found = std::ranges::find(sprites, name, &Sprite::Name);
    return found == sprites.end() ? nullptr : *found;
  }
};
