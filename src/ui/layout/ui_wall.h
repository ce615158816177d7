#pragma once

#include "engine/render/sprite_renderer.h"

/// Puts its object's three `FlatBoxCollider`s just outside the screen's left and right edges and on the floor
/// picture, in that order.
class UIWall : public Component {
 public:
  Ref<SpriteRenderer> srBottom;

  void UpdateWallEdge();

 protected:
  void OnStart() override { UpdateWallEdge(); }
};
