#pragma once

#include "engine/canvas/image.h"
#include "engine/scene/scene_object.h"
#include "ui/index/atlas_frame.h"

namespace OrvixUI {

/// An `AtlasFrame` on its object's image.
class UIAtlasFrame : public AtlasFrame {
 public:
  /// Unless set, the image takes each sprite's own size once the component has woken.
  bool lockedSize = false;

 protected:
  void OnWake() override { afterAwake = true; }

  void Show(std::shared_ptr<Sprite> sprite) override {
    const auto image = Object().Get<Image>();
    if (!image) return;
    image->sprite = std::move(sprite);
    if (afterAwake && !lockedSize) image->SetNativeSize();
  }

 private:
  bool afterAwake = false;
};

}  // namespace OrvixUI
