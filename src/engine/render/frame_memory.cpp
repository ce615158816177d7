/*
 * Remembers the world and the overlay of the last picture and finds out where new ones differ.
 * `ChangedParts` pairs the new batches with the kept ones and lets `Damage` turn every difference
 * into screen rectangles, while `IsNewOverlay` only answers yes or no. The `Keep` methods
 * overwrite the memory, so a frame has to be compared before it is kept.
 */
#include "engine/render/frame_memory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>
#include <span>
#include <tuple>
#include <utility>

namespace {

/// Smoothing and texture filtering reach a little past the exact outline.
constexpr float marginPixels = 2;
/// Each part costs the driver another pass over all that is in view.
constexpr std::size_t mostParts = 4;

// An address stays the same when a texture changes in place, so the revision is compared beside
// it.
int RevisionOf(const std::shared_ptr<Texture>& texture) { return texture ? texture->revision : 0; }

/// Every number that the driver is given for a vertex or an instance.
std::array<float, 8> Numbers(const DrawList::Vertex& vertex) {
  // The binding must name every member, so a new one stops the build here.
  const auto& [position, uv, color] = vertex;
  return {position.x, position.y, uv.x, uv.y, color.r, color.g, color.b, color.a};
}

// 16 numbers of the matrix, 4 of the tint and 8 of the parameters. The loops rely on that sum; the
// size check in `CompareBytes` guards it.
std::array<float, 28> Numbers(const WorldList::Instance& instance) {
  std::array<float, 28> numbers{};
  auto at = numbers.begin();
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row) *at++ = instance.toWorld[column][row];
  for (const float channel : {instance.tint.r, instance.tint.g, instance.tint.b, instance.tint.a})
    *at++ = channel;
  for (const Vec4& parameter : instance.parameters)
    for (int i = 0; i < 4; ++i) *at++ = parameter[i];
  return numbers;
}

/// Bit for bit, which is what the driver is given: -0 is not 0, and a NaN is the same as itself.
template <class T>
int CompareBytes(const T& a, const T& b) {
  const auto left = Numbers(a), right = Numbers(b);
  // A member that is added must be compared too.
  static_assert(sizeof(left) == sizeof(T));
  for (std::size_t i = 0; i < left.size(); ++i) {
    // The order is that of the bit patterns, not of the numbers: -1 sorts after 1. It serves
    // sorting and matching, which need only a consistent order.
    const auto x = std::bit_cast<std::uint32_t>(left[i]), y = std::bit_cast<std::uint32_t>(right[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() &&
         std::ranges::equal(a, b, [](const T& x, const T& y) { return CompareBytes(x, y) == 0; });
}

bool SameArea(const Letterbox& a, const Letterbox& b) {
  return a.windowSize == b.windowSize && a.corner == b.corner && a.size == b.size;
}

/// Gathers the screen pixels that instances cover.
class Damage {
 public:
  Damage(const Mat4& worldToClip, Vec2 size) : worldToClip(worldToClip), size(size) {}

  // Takes a cube about the instance's origin that reaches `reach` to each side, so a mesh within
  // that distance is covered however it is turned.
  void Add(const WorldList::Instance& instance, float reach) {
    const Vec3 origin(instance.toWorld[3]);
    Vec2 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of `corner` choose the signs: 5 is binary 101 and gives +x, -y, +z.
      const Vec3 way(corner & 1 ? reach : -reach, corner & 2 ? reach : -reach, corner & 4 ? reach : -reach);
      const Vec4 clip = worldToClip * Vec4(origin + way, 1);
      // Behind the eye of a camera with perspective, a point has no place on the screen.
      if (clip.w <= 0) return AddAll();
      const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) * size / 2.0f;
      low = glm::min(low, pixel);
      high = glm::max(high, pixel);
    }
    // Rounded outwards to whole pixels: 10.3 to 20.2 becomes 10 to 21, and 8 to 23 with the
    // margin. What lies outside the picture is cut off, so an unseen instance adds nothing.
    Add(Rect{glm::floor(low) - marginPixels, glm::ceil(high) + marginPixels}.Intersection(Whole()));
  }

  void Add(std::span<const WorldList::Instance> instances, std::span<const float> reaches) {
    for (std::size_t i = 0; i < instances.size(); ++i) Add(instances[i], reaches[i]);
  }

  // Later parts are cut to the picture too, so they merge into this one and it stays the only
  // part.
  void AddAll() { parts = {Whole()}; }

  /// Those that are not in both, one for one. In a blended batch the order of drawing counts too.
  void AddDifferences(const WorldList::Batch& now, const std::vector<WorldList::Instance>& before,
                      const std::vector<float>& reachesBefore) {
    // With unequal counts nothing is paired. Both the new and the old places are added, as the old
    // ones must be painted over.
    if (now.instances.size() != before.size()) {
      Add(now.instances, now.reaches);
      Add(before, reachesBefore);
      return;
    }
    if (now.material->IsBlended()) {
      for (std::size_t i = 0; i < before.size(); ++i) {
        if (CompareBytes(now.instances[i], before[i]) == 0) continue;
        Add(now.instances[i], now.reaches[i]);
        Add(before[i], reachesBefore[i]);
      }
      return;
    }
    // The depth buffer sorts solid surfaces out, so only which instances there are counts.
    const auto order = [](const std::vector<WorldList::Instance>& instances) {
      // Indices are sorted instead of the instances, because `reaches` runs parallel to the
      // unsorted list.
      std::vector<std::size_t> sorted(instances.size());
      std::iota(sorted.begin(), sorted.end(), 0);
      std::ranges::sort(
          sorted, [&](std::size_t a, std::size_t b) { return CompareBytes(instances[a], instances[b]) < 0; });
      return sorted;
    };
    const std::vector<std::size_t> nowOrder = order(now.instances), beforeOrder = order(before);
    // Walks both sorted lists at once; a negative `side` means only in the new one, a positive
    // only in the old, zero in both. For new A, C and old A, B, the A's cancel out, then B and C
    // are added. Equal instances cancel one for one, and when one list ends the rest of the other
    // is added.
    for (std::size_t i = 0, j = 0; i < nowOrder.size() || j < beforeOrder.size();) {
      const int side = i == nowOrder.size() ? 1
                       : j == beforeOrder.size()
                           ? -1
                           : CompareBytes(now.instances[nowOrder[i]], before[beforeOrder[j]]);
      if (side < 0) Add(now.instances[nowOrder[i]], now.reaches[nowOrder[i]]);
      if (side > 0) Add(before[beforeOrder[j]], reachesBefore[beforeOrder[j]]);
      if (side <= 0) ++i;
      if (side >= 0) ++j;
    }
  }

  std::vector<Rect> Parts() const { return parts; }

 private:
  static float AreaOf(const Rect& part) { return part.IsEmpty() ? 0 : part.Width() * part.Height(); }
  static Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
  static bool Meet(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

  Rect Whole() const { return {{0, 0}, size}; }

  /// Parts that meet become one, and so do the two that grow least by it while there are too many.
  void Add(Rect part) {
    if (part.IsEmpty()) return;
    for (auto other = parts.begin(); other != parts.end();) {
      if (!Meet(*other, part)) {
        ++other;
        continue;
      }
      part = Union(part, *other);
      parts.erase(other);
      // The grown part may now meet one that was already passed, so the search starts again. Each
      // restart has removed a part, so it ends.
      other = parts.begin();
    }
    parts.push_back(part);
    if (parts.size() <= mostParts) return;
    std::size_t a = 0, b = 1;
    float leastGrowth = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        // The pixels that would be drawn for nothing. Two 10 by 10 squares with a gap of 2 between
        // them have a union of 22 by 10, so the growth is 220 - 200 = 20.
        const float growth = AreaOf(Union(parts[i], parts[j])) - AreaOf(parts[i]) - AreaOf(parts[j]);
        if (growth < leastGrowth) std::tie(leastGrowth, a, b) = std::tuple(growth, i, j);
      }
    }
    const Rect merged = Union(parts[a], parts[b]);
    // `b` is always greater than `a`, so erasing it first leaves `a` pointing at the right part.
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(b));
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(a));
    // The union may meet a third part, so it goes through the same check. Three parts are left at
    // this point, so the call ends with at most four.
    Add(merged);
  }

  Mat4 worldToClip;
  Vec2 size;
  std::vector<Rect> parts;
};

}  // namespace

std::vector<Rect> FrameMemory::ChangedParts(const World& now, Vec2 size) const {
  // A new background or view can change any pixel. `size` is not remembered, so a picture of
  // another size needs `Forget` first.
  if (!world || world->background != now.background || world->worldToClip != now.worldToClip) {
    return {{{0, 0}, size}};
  }
  Damage damage(now.worldToClip, size);
  std::vector<bool> isMatched(world->batches.size());
  std::size_t lastBlended = 0;
  for (const WorldList::Batch& batch : now.batches) {
    std::size_t k = 0;
    for (; k < world->batches.size(); ++k) {
      const Batch& kept = world->batches[k];
      // Each kept batch is matched once, so two equal batches pair with two kept ones and not both
      // with the first.
      if (!isMatched[k] && kept.mesh == batch.mesh && kept.material == *batch.material &&
          kept.textureRevision == RevisionOf(batch.material->texture)) {
        break;
      }
    }
    if (k == world->batches.size()) {
      damage.Add(batch.instances, batch.reaches);
      continue;
    }
    isMatched[k] = true;
    // Blended batches that swap places paint over each other the other way round, wherever they meet.
    if (batch.material->IsBlended() && std::exchange(lastBlended, k) > k) damage.AddAll();
    damage.AddDifferences(batch, world->batches[k].instances, world->batches[k].reaches);
  }
  for (std::size_t k = 0; k < world->batches.size(); ++k) {
    // Kept batches without a partner are gone, and what lay behind them has to show again.
    if (!isMatched[k]) damage.Add(world->batches[k].instances, world->batches[k].reaches);
  }
  return damage.Parts();
}

bool FrameMemory::IsNewOverlay(const DrawList& now, const Letterbox& area) const {
  // The batch counts are compared first, so the loop below can index the kept batches and their
  // revisions safely.
  if (!overlay || !SameArea(overlay->area, area) || overlay->list.batches.size() != now.batches.size() ||
      !SameBytes(overlay->list.vertices, now.vertices) || overlay->list.indices != now.indices) {
    return true;
  }
  for (std::size_t i = 0; i < now.batches.size(); ++i) {
    const DrawList::Batch& kept = overlay->list.batches[i];
    const DrawList::Batch& batch = now.batches[i];
    if (kept.texture != batch.texture || overlay->textureRevisions[i] != RevisionOf(batch.texture) ||
        kept.clip != batch.clip || kept.firstIndex != batch.firstIndex ||
        kept.indexCount != batch.indexCount) {
      return true;
    }
  }
  return false;
}

void FrameMemory::KeepWorld(const World& now) {
  KeptWorld& kept = world.emplace(KeptWorld{now.background, now.worldToClip, {}});
  kept.batches.reserve(now.batches.size());
  for (const WorldList::Batch& batch : now.batches) {
    // The material is copied, so a later change to the original shows as a difference. The mesh is
    // shared, which keeps its address from being reused while it is compared.
    kept.batches.push_back(
        {batch.mesh, *batch.material, RevisionOf(batch.material->texture), batch.instances, batch.reaches});
  }
}

void FrameMemory::KeepOverlay(const DrawList& now, const Letterbox& area) {
  KeptOverlay& kept = overlay.emplace(KeptOverlay{area, now, {}});
  // Runs parallel to the batches of the kept list; `IsNewOverlay` reads both with one index.
  for (const DrawList::Batch& batch : now.batches) kept.textureRevisions.push_back(RevisionOf(batch.texture));
}

void FrameMemory::Forget() {
  world.reset();
  overlay.reset();
}
