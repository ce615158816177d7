#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/world_list.h"

namespace gl {

/// Turns the renderer's lists into calls of the driver.
class Device {
 public:
  Device();

  /// Frees the copies of assets that are gone.
  void DropOrphans();

  void DrawWorld(const std::vector<WorldList::Batch>& batches, const Mat4& worldToClip);
  void DrawOverlay(const DrawList& list, Vec2 screenSize);

  int UploadedAssets() const { return meshes.Size() + textures.Size(); }

 private:
  void Apply(const Material& material, const Mat4& worldToClip);
  void Bind(const std::shared_ptr<Texture>& texture);

  Cache<Shader, Program> programs;
  Cache<Mesh, MeshCopy> meshes;
  Cache<Texture, TextureCopy> textures;
  std::shared_ptr<Texture> white;
  std::shared_ptr<Material> overlayMaterial;
  Handle instances{Handle::Kind::Buffer};
  Handle overlayLayout{Handle::Kind::VertexArray};
  Handle overlayVertices{Handle::Kind::Buffer};
  Handle overlayIndices{Handle::Kind::Buffer};
};

}  // namespace gl
