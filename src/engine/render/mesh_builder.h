#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

/// Puts a mesh together from shapes that are swept around the z axis.
class MeshBuilder {
 public:
  /// One ring of a shape. A profile lists its rings from the front outward and back; the first is capped.
  struct Ring {
    float radius = 0;
    float z = 0;
    /// Degrees between the surface's normal and the direction to the viewer: 0 on a face, 90 on a wall.
    float slope = 0;
    Color color;
  };

  /// A round shape.
  MeshBuilder& Lathe(const std::vector<Ring>& profile, int segments);

  /// A rectangle with round corners: each ring runs at its radius around `core`.
  MeshBuilder& Extrude(Rect core, const std::vector<Ring>& profile, int cornerSegments);

  /// Changes every vertex added so far.
  MeshBuilder& Edit(const std::function<void(Mesh::Vertex&)>& change);

  std::shared_ptr<Mesh> Build() const;

 private:
  struct Spoke {
    Vec2 root;
    Vec2 direction;
  };

  void Sweep(const std::vector<Spoke>& spokes, const std::vector<Ring>& profile);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  std::vector<Mesh::Vertex> vertices;
  std::vector<std::uint32_t> indices;
};
