#pragma once

#include "content/content.h"

class SceneObject;

namespace content {

/// The play scene: the stage, its managers and the windows above it.
void BuildGameScene(SceneObject& scene, const Config& config);

}  // namespace content
