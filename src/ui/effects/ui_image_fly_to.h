#pragma once

#include "ui/effects/image_burst.h"
#include "ui/pools/bhv_easy_pool.h"

namespace OrvixUI {

/// A burst whose images come from the pool on the same object.
class UIImageFlyTo : public ImageBurst {
 public:
  Ref<OrvixBehaviour::BhvEasyPool> bhvEasyPool;

  /// The last image has landed, or the burst ended with none under way.
  Callback<> onAllActEnd;

 protected:
  void OnWake() override { bhvEasyPool = Object().Get<OrvixBehaviour::BhvEasyPool>(); }
  Ref<SceneObject> TakeImage() override { return bhvEasyPool ? bhvEasyPool->Get() : nullptr; }

  void OnLanded(SceneObject& image, bool isLastOfBurst) override {
    bhvEasyPool->Put(image);
    if (isLastOfBurst) onAllActEnd();
  }

  void OnEmptied() override { onAllActEnd(); }
};

}  // namespace OrvixUI
