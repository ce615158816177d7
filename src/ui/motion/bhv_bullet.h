#pragma once

#include "engine/core/clock.h"
#include "engine/scene/heading.h"
#include "engine/scene/scene_object.h"

namespace OrvixBehaviour {

/// Flies the way its object faces.
class BhvBullet : public Component {
 public:
  float speed = 1;
  float acceleration = 1;
  /// A steady drop, in units a second.
  float gravity = 9.8f;

 protected:
  void OnUpdate() override {
    speed += acceleration * Clock::Delta();
    const Vec3 velocity = Heading::Forward(Object()) * speed - Heading::up * gravity;
    Object().SetPosition(Object().Position() + velocity * Clock::Delta());
  }
};

}  // namespace OrvixBehaviour
