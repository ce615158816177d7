#pragma once

#include "engine/scene/scene_object.h"

namespace OrvixBehaviour {

/// Keeps its object at the position of another.
class BhvPin : public Component {
 public:
  Ref<SceneObject> target;

  void Pin(Ref<SceneObject> trans) { target = trans; }
  void UnPin() { target = nullptr; }

 protected:
  void OnUpdate() override {
    if (target) Object().SetPosition(target->Position());
  }
};

}  // namespace OrvixBehaviour
