#pragma once

#include "engine/canvas/image.h"

namespace OrvixUI {

/// Scrolls the picture of its object's image.
class UIScrollImage : public Component {
 public:
  /// In picture sizes a second.
  Vec2 velocity;
  Vec2 offset;

 protected:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Ref<Image> image;
};

}  // namespace OrvixUI

namespace OrvixBehaviour {

/// Scrolls the texture of its object's renderer, and of no other that shares the material.
class UVLooper : public Component {
 public:
  /// In texture sizes a second.
  Vec2 uvSpeed;
  /// Not read.
  bool runInEditor = false;

 protected:
  void OnUpdate() override;
};

}  // namespace OrvixBehaviour
