/*
 * Copies a shared material on demand, so that changes reach this renderer alone.
 */
#include "engine/render/surface_renderer.h"

#include <stdexcept>

Material& SurfaceRenderer::OwnMaterial() {
  if (!material) throw std::logic_error("This renderer has no material.");
  if (material.use_count() > 1) material = std::make_shared<Material>(*material);
  return *material;
}
