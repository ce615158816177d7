/*
 * Reduces both kinds of shape to spokes, each a root point and an outward direction, and lays
 * every ring of the profile across them. Shapes are appended to the same lists, so one builder can
 * join several, and `Build` copies the lists and leaves the builder usable.
 */
#include "engine/render/mesh_builder.h"

#include <stdexcept>

namespace {

// Compared with the length of a cross product, which is twice a triangle's area.
constexpr float smallestArea = 1e-6f;

Vec2 Direction(float turns) { return {std::cos(2 * pi * turns), std::sin(2 * pi * turns)}; }

}  // namespace

MeshBuilder& MeshBuilder::Lathe(const std::vector<Ring>& profile, int segments) {
  if (segments < 3) throw std::invalid_argument("A round shape needs at least three segments.");
  std::vector<Spoke> spokes(segments);
  // Stops one step short of a full turn, since `Sweep` joins the last spoke to the first.
  for (int i = 0; i < segments; ++i) spokes[i].direction = Direction(static_cast<float>(i) / segments);
  Sweep(spokes, profile);
  return *this;
}

MeshBuilder& MeshBuilder::Extrude(Rect core, const std::vector<Ring>& profile, int cornerSegments) {
  if (cornerSegments < 1) throw std::invalid_argument("A corner needs at least one segment.");
  const Vec2 corners[] = {core.max, {core.min.x, core.max.y}, core.min, {core.max.x, core.min.y}};
  std::vector<Spoke> spokes;
  for (int corner = 0; corner < 4; ++corner) {
    // Both ends of the quarter turn are included, so neighbouring corners share a direction but
    // not a root, which makes the straight sides. With two segments the second corner points at
    // 1/4, 3/8 and 1/2 of a turn.
    for (int i = 0; i <= cornerSegments; ++i) {
      spokes.push_back({corners[corner], Direction((corner + static_cast<float>(i) / cornerSegments) / 4)});
    }
  }
  Sweep(spokes, profile);
  return *this;
}

// Normals are not worked out again, nor are triangles that were dropped as too small brought back.
MeshBuilder& MeshBuilder::Edit(const std::function<void(Mesh::Vertex&)>& change) {
  for (Mesh::Vertex& vertex : vertices) change(vertex);
  return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() const { return std::make_shared<Mesh>(vertices, indices); }

void MeshBuilder::Sweep(const std::vector<Spoke>& spokes, const std::vector<Ring>& profile) {
  if (profile.empty()) throw std::invalid_argument("A profile needs at least one ring.");
  // Earlier shapes' vertices come before this one, so all indices below start here.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  const auto count = static_cast<std::uint32_t>(spokes.size());
  for (const Ring& ring : profile) {
    const float slope = glm::radians(ring.slope);
    for (const Spoke& spoke : spokes) {
      vertices.push_back({.position = {spoke.root + spoke.direction * ring.radius, ring.z},
                          .normal = {spoke.direction * std::sin(slope), -std::cos(slope)},
                          .color = ring.color});
    }
  }
  // Zigzagging across the cap avoids the slivers of a fan, which are slow to fill.
  for (std::uint32_t low = first, high = first + count - 1; low + 1 < high; ++low, --high) {
    // Six spokes give (0, 1, 5), (1, 4, 5), (1, 2, 4) and (2, 3, 4). An odd count ends in a
    // triangle that names one vertex twice, which `AddTriangle` drops.
    AddTriangle(low, low + 1, high);
    AddTriangle(low + 1, high - 1, high);
  }
  for (std::uint32_t inner = first; inner + count < vertices.size(); inner += count) {
    const std::uint32_t outer = inner + count;
    for (std::uint32_t i = 0; i < count; ++i) {
      // Wraps around to close the ring.
      const std::uint32_t next = (i + 1) % count;
      AddTriangle(inner + i, outer + i, outer + next);
      AddTriangle(inner + i, outer + next, inner + next);
    }
  }
}

// A ring of no radius and a core of no height give triangles without area, which would only cost time.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 corner = vertices[a].position;
  const Vec3 span = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
  if (glm::length(span) > smallestArea) indices.insert(indices.end(), {a, b, c});
}
