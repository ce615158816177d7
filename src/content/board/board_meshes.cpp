/*
 * Builds the board's geometry once per shape, at the first call, and then hands out the same
 * shared mesh. Flat shapes are extruded from a core rectangle that grows by a radius into rounded
 * corners, while the screw is turned around its axis. Vertex colours hold fixed shading, such as
 * the stage's gradient; the tint comes later, from whoever draws the mesh.
 */
#include "content/board/board_meshes.h"

#include "content/theme.h"
#include "engine/render/mesh_builder.h"

namespace look::meshes {
namespace {

using namespace theme::board;

constexpr Color Grey(float level) { return {level, level, level}; }

// Shrinks the size by the radius that Extrude adds back: 4 by 2 with radius 0.5 gives a core of 3
// by 1. Neither side may be shorter than twice the radius, or the core turns inside out.
Rect Core(Vec2 size, float radius) { return {-size / 2.0f + radius, size / 2.0f - radius}; }

// Runs from stageBottom at y = -viewHeight / 2 to stageTop at viewHeight / 2.
Color StageColor(float y) { return Mix(stageBottom, stageTop, y / viewHeight + 0.5f); }

}  // namespace

const std::shared_ptr<Mesh>& Backdrop() {
  static const auto mesh = [] {
    // A copy, since the shared quad must keep its size and colour. Four corners are enough because
    // the gradient is linear.
    std::vector<Mesh::Vertex> vertices = Mesh::Quad()->Vertices();
    for (Mesh::Vertex& vertex : vertices) {
      vertex.position *= viewHeight;
      vertex.color = StageColor(vertex.position.y);
    }
    return std::make_shared<Mesh>(vertices, Mesh::Quad()->Indices());
  }();
  return mesh;
}

// The panel is solid, with the gradient mixed in, so that half the screen is not painted twice.
const std::shared_ptr<Mesh>& Panel() {
  static const auto mesh =
      MeshBuilder()
          .Extrude({panelArea.min + panelRadius, panelArea.max - panelRadius}, {{panelRadius}}, 6)
          .Edit([](Mesh::Vertex& vertex) {
            // Takes the mesh's own y as the stage's, so the gradients only match while panel and
            // backdrop share an origin and scale.
            vertex.color = Mix(StageColor(vertex.position.y), panel.WithAlpha(1), panel.a);
          })
          .Build();
  return mesh;
}

const std::shared_ptr<Mesh>& Bar() {
  constexpr float radius = barWidth / 2;
  static const auto mesh =
      MeshBuilder()
          .Extrude({{-0.5f, 0}, {0.5f, 0}}, {{radius, -barThickness / 2}, {radius, barThickness / 2}}, 6)
          .Build();
  return mesh;
}

const std::shared_ptr<Mesh>& Screw() {
  constexpr Color shank = Grey(0);
  // The shank starts at the height where the head's rings end, so no gap shows between them. It
  // keeps its radius to z 0.2 and closes to a point at 0.3.
  static const auto mesh = MeshBuilder()
                               .Lathe({{headRadius * 0.62f, headTop}, {headRadius, headEdge}}, 16)
                               .Lathe({{shankRadius, headEdge, 90, shank},
                                       {shankRadius, tip - 0.1f, 90, shank},
                                       {0, tip, 135, shank}},
                                      6)
                               .Build();
  return mesh;
}

const std::shared_ptr<Mesh>& Slab() {
  constexpr float bevel = 0.2f;
  // The ring at the bevel is given twice, so that bevel and wall can differ in angle and colour.
  // The edit moves only what lies deeper than the bevel, so the back ring drops and the wall
  // stretches into a visible strip.
  static const auto mesh =
      MeshBuilder()
          .Extrude(Core(boxSize, boxRadius),
                   {{boxRadius - bevel, 0, 15},
                    {boxRadius, bevel, 55},
                    {boxRadius, bevel, 90, Grey(1)},
                    {boxRadius, slabDepth, 90, Grey(0.88f)}},
                   5)
          // The camera looks straight on, so the wall only shows where it is drawn down.
          .Edit([](Mesh::Vertex& vertex) { vertex.position.y -= vertex.position.z > bevel ? boxLip : 0; })
          .Build();
  return mesh;
}

const std::shared_ptr<Mesh>& LidPlate() {
  constexpr Vec2 size{2.6f, 0.62f};
  constexpr float radius = size.y / 2;
  // The radius is half the height, so the core is a mere line, from x -0.99 to 0.99, and the ends
  // come out round.
  static const auto mesh =
      MeshBuilder().Extrude(Core(size, radius), {{radius * 0.5f, -0.1f, 12}, {radius, 0, 80}}, 4).Build();
  return mesh;
}

// Its straight edges reach halfway to either neighbour, so that a row shows no seam.
const std::shared_ptr<Mesh>& StorageBacking() {
  constexpr float radius = 0.5f;
  static const auto mesh =
      MeshBuilder()
          .Extrude(Core({storageSpacing + 2 * radius, storageHeight}, radius), {{radius}}, 5)
          .Build();
  return mesh;
}

}  // namespace look::meshes
