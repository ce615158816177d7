#pragma once

#include "engine/async/task.h"
#include "engine/scene/scenes.h"

class Image;
class Text;

/// Base of a loading screen whose bar fills at a fixed pace while a scene waits behind it.
class PacedLoader : public Component {
 public:
  Ref<Image> uiBar;
  Ref<Text> loadText;

 protected:
  Routine AsyncLoading(std::string sceneName);

  /// One frame of progress. True once the bar is full.
  bool Advance();

  /// Lets the scene take over.
  void Complete();

  bool loadCompleted = false;

 private:
  /// From 0 to 100.
  float curProgressValue = 0;
  std::shared_ptr<SceneLoad> operation;
};

/// Leads to "GamePlay" as soon as its bar is full.
class UILoader : public PacedLoader {
 public:
  float durationMax = 3;

 protected:
  void OnStart() override { AsyncLoading("GamePlay"); }
  void OnUpdate() override;
};

namespace Qe {

/// The boot screen. It starts the reward layer, and leads to "Game" once that allows it: never after a ban.
class UILoader : public PacedLoader {
 public:
  /// The log console; shown only with the `Debug` setting.
  Ref<SceneObject> debugLogManager;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Qe
