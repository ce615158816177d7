/*
 * Maps points between the world and screen pixels, builds the matrix for drawing and gathers the
 * enabled drawables. The mappings and the matrix all take the view's extent from `HalfView`, so
 * picking and drawing agree in both projections. A change to one mapping needs the same change in
 * its inverse.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/input/screen.h"
#include "engine/render/drawable.h"
#include "engine/render/world_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

Ref<Camera> Camera::Main() {
  // The first is nearly always the one, and finding it takes no walk through the whole scene.
  const Ref<Camera> first = Scenes::FindFirst<Camera>();
  if (!first || first->IsEnabled()) return first;
  for (const auto& camera : Scenes::FindAll<Camera>()) {
    if (camera->IsEnabled()) return camera;
  }
  return {};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = glm::inverse(Object().Rotation()) * (point - Object().Position());
  // With `orthographicSize` 5 on a screen 900 pixels high, a point 5 above the axis gives (5 / 5 +
  // 1) * 900 / 2 = 900, the top edge.
  return {(Vec2(seen) / HalfView(seen.z) + 1.0f) * Screen::Size() / 2.0f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Vec3 seen{(Vec2(point) / Screen::Size() * 2.0f - 1.0f) * HalfView(point.z), point.z};
  return Object().Position() + Object().Rotation() * seen;
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
  const Vec3 start = ScreenToWorld({screenPoint, nearDistance});
  return {start, glm::normalize(ScreenToWorld({screenPoint, farDistance}) - start)};
}

Mat4 Camera::WorldToClip() const {
  // A frustum is given by its edges at the near plane, so the extent has to be taken there.
  const Vec2 half = HalfView(nearDistance);
  const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  // The rightmost matrix acts first: the world is moved, then turned.
  return project(-half.x, half.x, -half.y, half.y, nearDistance, farDistance) *
         glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

WorldList Camera::See() const {
  WorldList list(WorldToClip());
  for (const auto& drawable : Scenes::FindAll<Drawable>()) {
    if (drawable->IsEnabled()) drawable->AddTo(list);
  }
  return list;
}

Vec2 Camera::HalfView(float distance) const {
  const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView / 2));
  return {height * Screen::Width() / Screen::Height(), height};
}
