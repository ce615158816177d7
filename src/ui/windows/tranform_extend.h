#pragma once

#include "engine/scene/ref.h"

class SceneObject;

namespace TranformExtend {

/// See `WireButtons`. A root that is hidden when its moment comes is never wired.
void AddBtnListener(SceneObject& curRoot);

/// The children stay countable to the end of the frame.
void DestroyChildren(SceneObject& parent);
void DestroyChildrenImmediate(SceneObject& parent);

/// Empty without children.
Ref<SceneObject> GetLastChild(const SceneObject& parent);

/// Throws without children.
SceneObject& GetFirstChild(const SceneObject& parent);

/// As in a dictionary: case decides only between names that are otherwise alike.
void SortChildrenByName(SceneObject& parent, bool reverse);

}  // namespace TranformExtend
