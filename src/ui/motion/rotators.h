#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace OrvixBehaviour {

/// Turns its object steadily.
class BhvRotate : public Component {
 public:
  Space space = Space::Local;
  /// Degrees a second about each axis.
  Vec3 angle;

 protected:
  void OnUpdate() override;
};

/// Turns its object about the world's up axis, and undoes every other turn of it or its parents.
class BhvRotateAlone : public Component {
 public:
  /// Read from the object whenever the component is enabled.
  Vec3 angles;
  float speed = 60;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
};

/// Carries its object round a pivot. Without a pivot or an axis it stands still.
class BhvRotateAround : public Component {
 public:
  Ref<SceneObject> pivot;
  Vec3 rotateAxis;
  float speed = 0;

 protected:
  void OnUpdate() override;
};

}  // namespace OrvixBehaviour
