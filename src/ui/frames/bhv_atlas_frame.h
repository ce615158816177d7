#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "ui/index/atlas_frame.h"

namespace OrvixBehaviour {

/// An `AtlasFrame` on its object's sprite renderer.
class BhvAtlasFrame : public AtlasFrame {
 protected:
  void Show(std::shared_ptr<Sprite> sprite) override {
    if (const auto renderer = Object().Get<SpriteRenderer>()) renderer->sprite = std::move(sprite);
  }
};

}  // namespace OrvixBehaviour
