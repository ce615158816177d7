#include "game/puzzle/mask_object.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace {

/// After the bars and their shadows.
constexpr int maskQueue = 3002;

}  // namespace

void MaskObject::OnStart() {
  for (const auto& object : maskObj) object->Get<MeshRenderer>()->OwnMaterial().renderQueue = maskQueue;
}
