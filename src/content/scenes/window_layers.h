#pragma once

#include "content/content.h"

class SceneObject;

namespace content {

/// Adds the play scene's canvas with the window manager and every window, and the texts' service.
void BuildWindowLayers(SceneObject& scene, const Config& config);

}  // namespace content
