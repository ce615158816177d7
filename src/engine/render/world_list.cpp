/*
 * Gathers what is in view and groups it into draw calls. The constructor derives the six planes of
 * the view from the camera's matrix, `Add` drops what lies outside them and notes the depth of the
 * rest, and `Batches` sorts and merges it.
 */
#include "engine/render/world_list.h"

#include <glm/matrix.hpp>

namespace {

// The first three columns are the transformed axes; the longest gives a bound that holds under
// uneven scaling.
float LargestScale(const Mat4& toWorld) {
  return std::max({glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])});
}

}  // namespace

WorldList::WorldList(const Mat4& worldToClip) : worldToClip(worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  // A point is in view when -w <= x <= w, and likewise for y and z; each sum or difference of rows
  // is one of these tests as a plane.
  planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  // With normals of length one, a plane's dot product is a distance in world units and can be
  // compared with a radius.
  for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
}

void WorldList::Add(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                    const Instance& instance, float overhang) {
  if (!mesh || !material || !material->shader) return;
  const Vec4 origin = instance.toWorld[3];
  // Radius 0.5 with overhang 0.1 at scale 3 reaches 1.8 world units.
  const float reach = (mesh->Radius() + overhang) * LargestScale(instance.toWorld);
  if (!IsInView(origin, reach)) return;
  items.push_back({mesh, material, instance, reach, (worldToClip * origin).z});
}

std::vector<WorldList::Batch> WorldList::Batches() const {
  std::vector<const Item*> order;
  order.reserve(items.size());
  for (const Item& item : items) order.push_back(&item);
  // Negating the depth puts the farthest blended item first. Items that tie keep the order they
  // were added in.
  std::ranges::stable_sort(order, {}, [](const Item* item) {
    return std::pair(item->material->renderQueue, item->material->IsBlended() ? -item->depth : item->depth);
  });

  std::vector<Batch> batches;
  for (const Item* item : order) {
    // The depth buffer sorts solid surfaces out, so one may join any batch; a blended one only the last.
    const auto first = item->material->IsBlended() && !batches.empty() ? batches.end() - 1 : batches.begin();
    auto batch = std::find_if(first, batches.end(), [item](const Batch& other) {
      return other.mesh == item->mesh &&
             (other.material == item->material || *other.material == *item->material);
    });
    if (batch == batches.end()) batch = batches.insert(batch, {item->mesh, item->material});
    batch->instances.push_back(item->instance);
    batch->reaches.push_back(item->reach);
  }
  return batches;
}

bool WorldList::IsInView(Vec3 center, float radius) const {
  // Left out only when the whole sphere is beyond some plane; one that straddles an edge stays.
  return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) > -radius; });
}
