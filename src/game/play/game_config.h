#pragma once

#include <memory>

#include "engine/scene/component.h"

struct LevelConfig;

/// Holds the level list across scene loads, and sets the frame rate.
class GameConfig : public Component {
 public:
  static inline Ref<GameConfig> Instance;

  std::shared_ptr<const LevelConfig> levelConfig;

 protected:
  void OnWake() override;
};
