#pragma once

class SceneObject;

namespace content {

/// The loading screen, and the log console that outlives it.
void BuildBootScene(SceneObject& scene);

}  // namespace content
