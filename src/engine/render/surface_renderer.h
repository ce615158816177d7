#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

/// What mesh and sprite renderers share.
class SurfaceRenderer : public Drawable {
 public:
  /// A change to it shows on every renderer that shares it.
  std::shared_ptr<Material> material;

  /// Multiplies the material's colour, at no cost in draw calls.
  Color tint;

  /// The material, copied first when anything else holds it. Throws when there is none.
  Material& OwnMaterial();
};
