#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

/// Lower queues are drawn first.
namespace RenderQueue {
inline constexpr int solid = 2000;
/// From this queue on, surfaces are blended from back to front and hide nothing that is drawn later.
inline constexpr int blended = 3000;
}  // namespace RenderQueue

/// A shader and the values it is drawn with. Meshes that share a mesh and a material are drawn together.
struct Material {
  std::shared_ptr<Shader> shader;
  int renderQueue = RenderQueue::solid;
  Color color;

  /// Null for plain white.
  std::shared_ptr<Texture> texture;
  Vec2 textureOffset;

  /// Values for the shader's float uniforms, by name.
  std::map<std::string, float> floats;

  /// For a solid surface with holes: the shader's alpha is how much of a pixel the surface covers.
  bool cutsOut = false;

  /// Throws `FatalError` when there is no shader of that name.
  static std::shared_ptr<Material> Make(const std::string& shaderName, int renderQueue = RenderQueue::solid) {
    return std::make_shared<Material>(Material{Shader::Named(shaderName), renderQueue});
  }

  bool IsBlended() const { return renderQueue >= RenderQueue::blended; }
  bool operator==(const Material&) const = default;
};
