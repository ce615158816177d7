#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Image;
class Text;

/// A loading screen that fills its bar in a set time, and then loads "GamePlay".
class Loading : public Component {
 public:
  Ref<Image> LoadingFill_UI;
  Ref<Text> _textLoading;
  float TimeDuration = 0;
  Event<> OnLoadingUpdate;

  void LoadingFill();
  void UpdateLoadingText();

 protected:
  void OnStart() override;
  void OnDestroy() override { OnLoadingUpdate.Remove(this); }
};

/// Leaves a splash screen for the scene of index 1 after a while.
class LoadingManager : public Component {
 public:
  void LoadScene();

 protected:
  void OnStart() override;
  bool OnMessage(const Message& message) override;
};
