#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

/// Triangles that never change once made. A triangle is seen from the side on which it runs anticlockwise.
class Mesh {
 public:
  struct Vertex {
    Vec3 position;
    Vec3 normal{0, 0, -1};
    /// (0, 0) is the texture's top left corner.
    Vec2 uv;
    Color color;
  };

  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  /// A square of side 1 around the origin that faces the viewer.
  static const std::shared_ptr<Mesh>& Quad();

  const std::vector<Vertex>& Vertices() const { return vertices; }
  const std::vector<std::uint32_t>& Indices() const { return indices; }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

  /// How far the farthest vertex lies from the origin.
  float Radius() const { return radius; }

 private:
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  float radius = 0;
};
