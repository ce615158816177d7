#pragma once

#include "engine/async/task.h"

class SceneObject;

namespace SceneObjectExtension {

/// Hides the object, and fades it in after `delayTime` seconds.
Task<> DelayShow(SceneObject& obj, float delayTime);

}  // namespace SceneObjectExtension
