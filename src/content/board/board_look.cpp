/*
 * Assembles the look of the stage, bars, screws, boxes and storage holes from shared meshes and
 * materials. Every builder hangs children on the caller's object, through AddPiece for solid
 * parts, AddDecal for painted circles and AddShadow for soft shadows. What differs between two
 * objects of a kind travels in the tint, the parameters and the transform, so the meshes and
 * materials themselves must not be changed here. Small steps in z decide what covers what.
 */
#include "content/board/board_look.h"

#include <stdexcept>

#include "content/board/board_materials.h"
#include "content/board/board_meshes.h"
#include "content/theme.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace look {
namespace {

using namespace theme::board;

constexpr float stageZ = 20;
/// Between a surface and what lies on it.
constexpr float film = 0.01f;
// Both scales repeat what callers set on their objects. Dividing a radius by them cancels that:
// under a hole scaled 0.7, holeRadius / 0.7 comes out as holeRadius again.
constexpr float holeScale = 0.7f;
constexpr float pegScale = 1.2f;
// The cover reaches back from -1.2 to -0.5. A screw in a box stands at z 0.25 with its top at
// -0.2, so it stays behind the lid.
constexpr float lidZ = -1.2f;

struct Piece {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  Vec3 position;
  Color tint;
};

MeshRenderer& AddPiece(SceneObject& parent, std::string name, const Piece& piece) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(piece.position);
  auto& renderer = child.Add<MeshRenderer>();
  renderer.mesh = piece.mesh;
  renderer.material = piece.material;
  renderer.tint = piece.tint;
  return renderer;
}

SceneObject& AddDecal(SceneObject& parent, std::string name, const std::shared_ptr<Material>& material,
                      Vec3 position, float radius, Color tint = {}) {
  SceneObject& decal = AddPiece(parent, std::move(name), {Mesh::Quad(), material, position, tint}).Object();
  // The picture is decalSpan radii wide, so a radius of 0.5 needs a side of 1.5. The margin leaves
  // room for edges painted outside the circle.
  decal.SetLocalScale(radius * materials::decalSpan);
  return decal;
}

// The quad is not scaled; the shader gets half the size, the corner radius, the blur and the
// offset. The overhang is half the diagonal, 2.5 for a size of 3 by 4.
void AddShadow(SceneObject& caster, const Shadow& shadow, Vec2 size, float cornerRadius, float z) {
  auto& renderer = AddPiece(caster, "shadow", {Mesh::Quad(), materials::Shadow(), {0, 0, z}, shadow.color});
  renderer.parameters = {Vec4(size / 2.0f, cornerRadius, shadow.blur), Vec4(shadow.offset, 0, 0)};
  renderer.overhang = glm::length(size) / 2;
}

Color ColorOf(int index) {
  // Screw, Box and Lid come through here before they add a child, so a bad index leaves the object
  // as it was. The signed size keeps a negative index negative in the comparison.
  if (index < 0 || index >= std::ssize(colors)) throw std::invalid_argument("There is no such screw colour.");
  return colors[index];
}

Color Lighter(Color color, float share) { return Mix(color, {}, share); }

// A driver finishes a shader when it is first drawn with. Drawing one of everything behind the backdrop
// moves that wait from the first level's arrival into the scene's load.
void PrimeShaders(SceneObject& parent) {
  constexpr float seconds = 0.1f;
  SceneObject& samples = parent.AddChild("samples");
  // This is z 25, and the backdrop stands at 21, so the samples stay hidden until they are
  // destroyed.
  samples.SetLocalPosition({0, 0, stageZ + 5});
  Bar(samples, 1, {}, 0, 0);
  Screw(samples, 0);
  Box(samples, 0);
  samples.Add<SpriteRenderer>().sprite = Resources::Require<Sprite>("art/particles/puff");
  samples.Destroy(seconds);
}

}  // namespace

void Stage(SceneObject& parent) {
  AddPiece(parent, "backdrop", {meshes::Backdrop(), materials::Stage(), {0, 0, stageZ + 1}});
  AddPiece(parent, "panel", {meshes::Panel(), materials::Stage(), {0, 0, stageZ}});
  PrimeShaders(parent);
}

void Bar(SceneObject& object, float length, const std::vector<float>& holeOffsets, int wood, int depth) {
  if (std::ssize(holeOffsets) > mostHolesInBar) throw std::invalid_argument("A bar has too many holes.");
  if (length < 0 || depth < 0) throw std::invalid_argument("A bar's length and depth cannot be negative.");
  // Depth 0 keeps the wood's own colour, and each layer further back moves it by layerShade
  // towards the stage's.
  const Color tint = Mix(woods.at(wood).color, stageBottom, layerShade * static_cast<float>(depth));
  auto& plank = AddPiece(object, "plank", {meshes::Bar(), materials::Wood(), {}, tint});
  // The holes that a bar lacks lie beyond its end.
  std::vector<float> at = holeOffsets;
  // With length 3 and holes at -1.5 and 1.5, the other five go to 3 + barWidth, while the wood
  // ends at 1.5 + barWidth / 2.
  at.resize(mostHolesInBar, length + barWidth);
  // The length and seven offsets fill both vectors exactly, so mostHolesInBar cannot grow without
  // another place to put them.
  plank.parameters = {Vec4(length, at[0], at[1], at[2]), Vec4(at[3], at[4], at[5], at[6])};
  // The mesh has length 1 and is stretched by the shader. At length 3 each end lies 1 beyond the
  // mesh's own, which half the length covers.
  plank.overhang = length / 2;
  AddShadow(object, barShadow, {length + barWidth, barWidth}, barWidth / 2, barThickness / 2 + film);
}

SceneObject& HoleRim(SceneObject& hole) {
  return AddDecal(hole, "rim", materials::HoleRim(), {0, 0, -barThickness / 2 - film},
                  holeRadius / holeScale);
}

void Peg(SceneObject& object) {
  AddDecal(object, "wall", materials::HoleWall(), {}, holeRadius / (holeScale * pegScale));
}

void Screw(SceneObject& object, int color) {
  AddPiece(object, "screw", {meshes::Screw(), materials::Screw(), {}, ColorOf(color)});
  // Just behind the head's edge, so that it also falls on a box that the screw is sunk into.
  AddShadow(object, screwShadow, Vec2(2 * headRadius), headRadius, meshes::headEdge + film);
}

void Box(SceneObject& object, int color) {
  const Color paint = Lighter(ColorOf(color), boxLightening);
  AddPiece(object, "body", {meshes::Slab(), materials::Plastic(), {}, paint});
  for (const float x : {-slotSpacing, 0.0f, slotSpacing}) {
    AddDecal(object, "socket", materials::Socket(), {x, 0, -film}, socketRadius, paint);
  }
  AddShadow(object, boxShadow, boxSize, boxRadius, meshes::slabDepth + film);
}

void Lid(SceneObject& object, int color) {
  const Color paint = Lighter(ColorOf(color), boxLightening);
  // The slab's wall hangs boxLip below its face, so raising it by half of that centres the two
  // together. The scale leaves z alone, which keeps the shadow's depth below right.
  AddPiece(object, "cover", {meshes::Slab(), materials::Plastic(), {0, boxLip / 2, lidZ}, paint})
      .Object()
      .SetLocalScale({1.03f, 1.03f, 1});
  AddPiece(object, "handle",
           {meshes::LidPlate(), materials::Plastic(), {0, boxLip / 2, lidZ - film}, Lighter(paint, 0.3f)});
  AddShadow(object, lidShadow, boxSize, boxRadius, lidZ + meshes::slabDepth + film);
}

void StorageHole(SceneObject& object) {
  AddPiece(object, "backing", {meshes::StorageBacking(), materials::Stage(), {}, storage});
  AddDecal(object, "socket", materials::Socket(), {0, 0, -film}, socketRadius, storageSocket);
}

}  // namespace look
