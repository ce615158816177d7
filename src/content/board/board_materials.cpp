#include "content/board/board_materials.h"

#include "content/board/board_meshes.h"
#include "content/theme.h"
#include "engine/render/material.h"

namespace look::materials {
namespace {

using namespace theme::board;

// Solid things go from front to back, so that what is hidden is never shaded. Each blended kind has a queue
// to itself, which keeps it to one draw call however many layers there are.
enum Queue {
  screws = RenderQueue::solid - 1,
  stage = RenderQueue::solid + 1,
  sockets = RenderQueue::blended,
  walls,
  rims,
  shadows
};

constexpr int decalPixels = 64;
/// The width of a painted edge, in radii.
constexpr float softEdge = 0.07f;

std::shared_ptr<Material> Make(const std::string& shader, int queue,
                               std::map<std::string, float> floats = {}) {
  auto material = Material::Make(shader, queue);
  material->floats = std::move(floats);
  return material;
}

/// 1 inside a circle around the origin and 0 outside it.
float Within(Vec2 point, float radius, float edge = softEdge) {
  return 1 - glm::smoothstep(radius - edge, radius + edge, glm::length(point));
}

/// 1 on the side of a hole that the lamp shines on, and -1 opposite.
float Sunniness(Vec2 point) { return glm::dot(glm::normalize(point), Vec2(0.45f, -0.89f)); }

/// `paint` is asked for the colour at points that are measured in radii from the hole's centre.
std::shared_ptr<Material> Decal(int queue, Color (*paint)(Vec2 point)) {
  auto material = Make("decal", queue);
  material->texture = std::make_shared<Texture>(Texture{decalPixels, decalPixels});
  for (int y = 0; y < decalPixels; ++y) {
    for (int x = 0; x < decalPixels; ++x) {
      const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(decalPixels);
      const Color color = paint(Vec2(share.x - 0.5f, 0.5f - share.y) * decalSpan);
      for (const float channel : {color.r * color.a, color.g * color.a, color.b * color.a, color.a}) {
        material->texture->pixels.push_back(static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)));
      }
    }
  }
  return material;
}

Color PaintSocket(Vec2 point) {
  const float floorLight = 0.3f + 0.2f * Within(point - Vec2(0.12f, -0.3f), 0.95f, 0.25f);
  const float edgeLight = 0.72f + 0.28f * Sunniness(point);
  const float light = std::lerp(edgeLight, floorLight, Within(point, 1));
  return {light, light, light, Within(point, 1.14f)};
}

Color PaintHoleWall(Vec2 point) {
  const float open = Within(point - Vec2(0.1f, -0.42f), 1);
  return holeWall.WithAlpha(Within(point, 1.1f) * (1 - open));
}

Color PaintHoleRim(Vec2 point) {
  const float sunniness = Sunniness(point);
  const float ring = Within(point, 1.24f, 0.12f) * (1 - Within(point, 0.9f));
  return sunniness > 0 ? Color{}.WithAlpha(ring * sunniness * 0.65f)
                       : holeWall.WithAlpha(ring * -sunniness * 0.45f);
}

}  // namespace

const std::shared_ptr<Material>& Stage() {
  static const auto material = Make("plain", stage);
  return material;
}

const std::shared_ptr<Material>& Wood() {
  static const auto material = [] {
    auto wood = Make(
        "bar", RenderQueue::solid,
        {{"radius", barWidth / 2}, {"holeRadius", holeRadius}, {"thickness", barThickness}, {"lip", barLip}});
    wood->cutsOut = true;
    return wood;
  }();
  return material;
}

const std::shared_ptr<Material>& Screw() {
  static const auto material =
      Make("screw", screws, {{"headRadius", headRadius}, {"neck", meshes::neck}, {"shankStretch", 2.3f}});
  return material;
}

const std::shared_ptr<Material>& Plastic() {
  static const auto material = Make("lit", RenderQueue::solid, {{"gloss", 0.65f}});
  return material;
}

const std::shared_ptr<Material>& Shadow() {
  static const auto material = Make("shadow", shadows);
  return material;
}

const std::shared_ptr<Material>& Socket() {
  static const auto material = Decal(sockets, PaintSocket);
  return material;
}

const std::shared_ptr<Material>& HoleWall() {
  static const auto material = Decal(walls, PaintHoleWall);
  return material;
}

const std::shared_ptr<Material>& HoleRim() {
  static const auto material = Decal(rims, PaintHoleRim);
  return material;
}

}  // namespace look::materials
