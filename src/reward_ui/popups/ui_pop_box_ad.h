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
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char btnAd[] = "btnAd";
  };

  void OnBtnClick(Button& button);

 protected:
  void OnWake() override;
  bool OnMessage(const Message& message) override;

 private:
  Task<> WatchAd();
};
