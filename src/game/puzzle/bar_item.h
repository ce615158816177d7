#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

/// A bar, held only by the hinges of its screws. It is hidden once it has fallen to the limit.
class BarItem : public Component, public CollisionListener {
 public:
  static constexpr char limitTag[] = "Limit";

  void OnCollisionEnter(SceneObject& other) override {
    if (other.tag == limitTag) Object().SetActive(false);
  }
};
