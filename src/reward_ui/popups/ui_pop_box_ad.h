#pragma once

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"

class Button;
class UIParticleItem;

/// Offers a box of coins for a video.
class UIPopBoxAd : public Component {
 public:
  /// The way to decline, which shows a little later.
  Ref<SceneObject> goClose;
  Ref<UIParticleItem> psCircle;

  void Open();
  void Close();
  void OnBtnClick(Button& button);

 protected:
  void OnWake() override;
  bool OnMessage(const Message& message) override;

 private:
  Task<> WatchAd();
};
