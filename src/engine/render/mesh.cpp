/*
 * Checks a mesh's lists once, at construction, so that each index of a finished mesh names one of
 * its vertices.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

Mesh::Mesh(std::vector<Vertex> newVertices, std::vector<std::uint32_t> newIndices)
    : vertices(std::move(newVertices)), indices(std::move(newIndices)) {
  // Reads the members, as the parameters have been moved from. Empty lists pass and leave the
  // radius at 0.
  const auto isOutside = [this](std::uint32_t index) { return index >= vertices.size(); };
  if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isOutside)) {
    throw std::invalid_argument("A mesh takes three indices of its own vertices for each triangle.");
  }
  for (const Vertex& vertex : vertices) radius = std::max(radius, glm::length(vertex.position));
}

const std::shared_ptr<Mesh>& Mesh::Quad() {
  // Made on the first call and then shared. The uv's y falls as the position's y rises.
  static const auto quad =
      std::make_shared<Mesh>(std::vector<Vertex>{{.position = {-0.5f, -0.5f, 0}, .uv = {0, 1}},
                                                 {.position = {0.5f, -0.5f, 0}, .uv = {1, 1}},
                                                 {.position = {0.5f, 0.5f, 0}, .uv = {1, 0}},
                                                 {.position = {-0.5f, 0.5f, 0}, .uv = {0, 0}}},
                             std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
  return quad;
}
