#pragma once

#include <array>

#include "engine/render/mesh.h"
#include "engine/render/surface_renderer.h"

/// Draws a mesh at its object; nothing while the mesh or the material is missing.
class MeshRenderer : public SurfaceRenderer {
 public:
  std::shared_ptr<Mesh> mesh;

  /// For the shader. Like the tint, they may differ within one draw call.
  std::array<Vec4, 2> parameters;

  /// How far the shader moves vertices beyond the mesh, in local units.
  float overhang = 0;

  void AddTo(WorldList& list) const override;
};
