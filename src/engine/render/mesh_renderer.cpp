/*
 * Hands a world list the mesh, placed by its object's matrix.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/world_list.h"
#include "engine/scene/scene_object.h"

void MeshRenderer::AddTo(WorldList& list) const {
  list.Add(mesh, material, {Object().WorldMatrix(), tint, parameters}, overhang);
}
