#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

/// What a camera sees in one frame, gathered in any order and handed out in the order to draw it.
class WorldList {
 public:
  /// What differs between the copies of a mesh that are drawn with one call.
  struct Instance {
    Mat4 toWorld{1};
    Color tint;
    /// Their meaning is the shader's.
    std::array<Vec4, 2> parameters;
  };

  struct Batch {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::vector<Instance> instances;
    /// How far each instance may reach from its origin, in world units.
    std::vector<float> reaches;
  };

  explicit WorldList(const Mat4& worldToClip);

  /// Left out when it is not in view. `overhang` is how far, in local units, the shader moves vertices.
  void Add(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
           const Instance& instance, float overhang = 0);

  /// By render queue; in a solid queue from front to back, in a blended one from back to front. Materials
  /// with equal values count as one.
  std::vector<Batch> Batches() const;

 private:
  struct Item {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Instance instance;
    float reach = 0;
    float depth = 0;
  };

  bool IsInView(Vec3 center, float radius) const;

  Mat4 worldToClip;
  std::array<Vec4, 6> planes;
  std::vector<Item> items;
};
