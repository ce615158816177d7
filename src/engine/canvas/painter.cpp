/*
 * Converts shapes from an object's coordinates to screen pixels and appends them to the draw list
 * as triangles. Place must come before an object's shapes, as it sets the transform, tint and clip
 * that they use. Fill goes through Quad, and Quad and Fan both end in ScreenFan, which drops
 * shapes outside the clip, applies the tint and extends or opens a batch.
 */
#include "engine/canvas/painter.h"

namespace {

/// An object enlarged beyond this would look blurred, so it gets pictures of twice the resolution.
constexpr float sharpUpToZoom = 1.4f;

}  // namespace

void Painter::Place(const Mat4& localToScreen, Color newTint, const Rect& newClip) {
  // The first two columns are the object's axes in screen pixels and the fourth is its origin.
  right = Vec2(localToScreen[0]);
  up = Vec2(localToScreen[1]);
  origin = Vec2(localToScreen[3]);
  tint = newTint;
  clip = newClip;
  // Measured against the canvas: with a `canvasScale` of 2 and an axis 3 pixels long the zoom is
  // 1.5, so pictures are made for 4 pixels per unit.
  const float zoom = std::max(glm::length(right), glm::length(up)) / canvasScale;
  pixelsPerUnit = canvasScale * (zoom > sharpUpToZoom ? 2 : 1);
  isOnPixelGrid = glm::distance(right, {canvasScale, 0}) + glm::distance(up, {0, canvasScale}) < 1e-4f;
}

Vec2 Painter::Snap(Vec2 point) const {
  // Centred objects often lie exactly between two pixels, where rounding noise would make them flicker.
  constexpr float nearlyHalf = 0.49f;
  // An edge at 10.5 goes to 10 and one at 10.52 to 11. Plain division leads back to the object's
  // units because the axes are neither turned nor scaled here.
  return isOnPixelGrid ? (glm::floor(ToScreen(point) + nearlyHalf) - origin) / canvasScale : point;
}

void Painter::Fill(const Rect& rect, Color color) {
  Rect snapped{Snap(rect.min), Snap(rect.max)};
  // A hairline must not be rounded away.
  if (isOnPixelGrid && !rect.IsEmpty()) snapped.max = glm::max(snapped.max, snapped.min + 1 / canvasScale);
  Quad(snapped, Atlas::White(), color);
}

void Painter::Quad(const Rect& rect, const TextureRegion& picture, Color color, const Rect& part) {
  if (rect.IsEmpty() || !picture.texture) return;
  // Shares count from the bottom and texture rows from the top, hence `1 - y`.
  const Vec2 uvMin = glm::mix(picture.uv.min, picture.uv.max, Vec2(part.min.x, 1 - part.min.y));
  const Vec2 uvMax = glm::mix(picture.uv.min, picture.uv.max, Vec2(part.max.x, 1 - part.max.y));
  const DrawList::Vertex corners[] = {{ToScreen(rect.min), uvMin, color},
                                      {ToScreen({rect.max.x, rect.min.y}), {uvMax.x, uvMin.y}, color},
                                      {ToScreen(rect.max), uvMax, color},
                                      {ToScreen({rect.min.x, rect.max.y}), {uvMin.x, uvMax.y}, color}};
  ScreenFan(picture.texture, corners);
}

void Painter::Fan(const Rect& rect, const TextureRegion& picture, Color color, std::span<const Vec2> shares) {
  if (rect.IsEmpty() || !picture.texture) return;
  scratch.clear();
  for (const Vec2 share : shares) {
    scratch.push_back({ToScreen(glm::mix(rect.min, rect.max, share)),
                       glm::mix(picture.uv.min, picture.uv.max, Vec2(share.x, 1 - share.y)), color});
  }
  ScreenFan(picture.texture, scratch);
}

void Painter::ScreenFan(const std::shared_ptr<Texture>& texture, std::span<const DrawList::Vertex> corners) {
  // A radial fill of 0 ends here, with just its centre and one rim point.
  if (corners.size() < 3) return;
  Rect bounds{corners[0].position, corners[0].position};
  for (const auto& corner : corners) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  // The box around a turned shape is larger than the shape, so this drops only what surely lies
  // outside.
  if (bounds.Intersection(clip).IsEmpty()) return;

  // Only the last batch may grow; adding to an earlier one would change what covers what.
  if (list.batches.empty() || list.batches.back().texture != texture || list.batches.back().clip != clip) {
    list.batches.push_back({texture, clip, static_cast<int>(list.indices.size())});
  }
  const auto first = static_cast<std::uint32_t>(list.vertices.size());
  for (DrawList::Vertex corner : corners) {
    corner.color = corner.color * tint;
    list.vertices.push_back(corner);
  }
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    // Four corners give the triangles 0-1-2 and 0-2-3, so every corner must be in plain view of
    // the first.
    list.indices.insert(list.indices.end(), {first, first + i - 1, first + i});
    list.batches.back().indexCount += 3;
  }
}
