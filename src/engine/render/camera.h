#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class WorldList;

/// Looks along its object's z axis and fills the screen. It needs no graphics context.
class Camera : public Component {
 public:
  bool orthographic = true;
  /// Half the height of the view, when it is orthographic.
  float orthographicSize = 5;
  /// Degrees from the bottom of the view to its top, when it is not.
  float fieldOfView = 60;
  float nearDistance = 0.3f;
  float farDistance = 100;
  Color background{0, 0, 0};

  /// The scene's first active and enabled camera; empty when there is none.
  static Ref<Camera> Main();

  /// A screen point is in pixels from the bottom left; its z is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;

  /// Starts where the view does.
  Ray RayThrough(Vec2 screenPoint) const;

  Mat4 WorldToClip() const;

  /// All that is in view.
  WorldList See() const;

 private:
  /// Half the width and height of the view at a distance.
  Vec2 HalfView(float distance) const;
};
