#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "foundation/singleton/singleton.h"

class Camera;
class Canvas;
class SceneObject;

/// Slots in which a scene can leave its landmarks for others to find.
struct NodeRecordCtrl : OrvixUtils::Singleton<NodeRecordCtrl> {
  Ref<Camera> mainCamera;
  Ref<Canvas> mainCanvas;
  std::vector<Ref<SceneObject>> uiRoots;
  std::vector<Ref<SceneObject>> withdrawalRoots;
  std::vector<Ref<SceneObject>> gameGroups;
  Vec3 GameStarPos_1;
  Vec3 GameStarPos_2;
  Vec3 GameStarPos_3;
};
