#include "content/content.h"

#include "engine/scene/scenes.h"

namespace content {

void Register(const Config&) {
  Scenes::Register("Game", [](SceneObject&) {});
}

}  // namespace content
