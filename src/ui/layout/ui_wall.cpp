/*
 * Fits two side walls and a floor to the main camera's view by turning screen edges into world
 * positions.
 */
#include "ui/layout/ui_wall.h"

#include "engine/input/screen.h"
#include "engine/physics/flat_box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float cameraDistance = 3;
constexpr float beyondEdge = 0.75f;

// Under a perspective camera the result depends on the depth, so both walls are measured at the
// same `cameraDistance`.
float WorldX(float screenX) {
  return Camera::Main()->ScreenToWorld({screenX, Screen::Height() / 2, cameraDistance}).x;
}

}  // namespace

void UIWall::UpdateWallEdge() {
  const auto walls = Object().GetAll<FlatBoxCollider>();
  FlatBoxCollider &left = *walls.at(0), &right = *walls.at(1), &floor = *walls.at(2);
  // An edge at world x -4 puts the left box at -4.75; its size is kept.
  left.SetBox({WorldX(0) - beyondEdge, 0}, left.size);
  right.SetBox({WorldX(Screen::Width()) + beyondEdge, 0}, right.size);
  const SceneObject& picture = srBottom->Object();
  // The picture's own size, scaled once: its world bounds already carry the scale.
  floor.SetBox({0, picture.Position().y}, srBottom->LocalSize() * picture.LocalScale().x);
}
