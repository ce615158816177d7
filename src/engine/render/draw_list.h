#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

/// Flat, blended triangles in painting order: what the canvas hands to the renderer each frame.
struct DrawList {
  struct Vertex {
    /// Screen pixels from the bottom left.
    Vec2 position;
    /// (0, 0) is the texture's top left corner.
    Vec2 uv;
    /// Multiplies the texture.
    Color color;
  };

  /// A run of `indices` that is drawn with one call.
  struct Batch {
    /// Null for plain colour.
    std::shared_ptr<Texture> texture;
    /// Screen pixels outside it are left alone.
    Rect clip;
    int firstIndex = 0;
    int indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
};
