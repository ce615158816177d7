#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "foundation/wake_order.h"
#include "ui/index/index_widget.h"

namespace OrvixUI {

/// Chooses the sprite of an image.
class UIFrameIndex : public IndexWidget {
 public:
  /// A null entry leaves the image as it is.
  std::vector<std::shared_ptr<Sprite>> sprites;
  /// Unless set, the image takes each sprite's own size.
  bool lockedSize = false;
  /// The own object's when unset.
  Ref<Image> targetImage;

  Ref<Image> GetImage();

 protected:
  int WakeOrder() const override { return WakeOrders::early; }
  void OnWake() override { GetImage(); }
  int LastIndex() const override { return std::ssize(sprites) - 1; }
  void Draw(int index) override;
};

}  // namespace OrvixUI
