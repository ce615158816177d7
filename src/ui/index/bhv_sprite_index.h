#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "ui/index/index_widget.h"

namespace OrvixBehaviour {

/// Chooses the sprite of its object's sprite renderer, also as it wakes.
class BhvSpriteIndex : public IndexWidget {
 public:
  /// A null entry clears the picture.
  std::vector<std::shared_ptr<Sprite>> sprites;

 protected:
  void OnWake() override { UpdateFromIndex(_index); }
  int LastIndex() const override { return std::ssize(sprites) - 1; }
  void Draw(int index) override { UpdateFromIndex(index); }

 private:
  void UpdateFromIndex(int index);
};

/// Chooses the texture of its renderer's material, for all that share that material.
class BhvTextureIndex : public IndexWidget {
 public:
  /// A null entry changes nothing.
  std::vector<std::shared_ptr<Texture>> textures;

 protected:
  int LastIndex() const override { return std::ssize(textures) - 1; }
  void Draw(int index) override { ChangeTexture(index); }

 private:
  void ChangeTexture(int index);
};

}  // namespace OrvixBehaviour
