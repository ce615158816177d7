#pragma once

#include <vector>

class ParticleSystem;
class SceneObject;

/// What the board looks like. Each builder adds only children that draw; rules and physics are the caller's.
/// An object is taken to be unscaled, with its z away from the viewer. A `color` is an index into
/// `theme::board::colors`.
namespace look {

inline constexpr int mostHolesInBar = 7;

/// The backdrop and the board's panel, far behind everything, for a parent at the world's origin.
void Stage(SceneObject& parent);

/// A bar along local x. `length` lies between the centres of its round ends, and `holeOffsets` count from
/// its middle. `wood` is a place among the theme's woods, shaded by the `depth` in layers behind the front.
void Bar(SceneObject& object, float length, const std::vector<float>& holeOffsets, int wood, int depth);

/// The worn edge of a bar's hole, for a hole in the bar's middle plane that is scaled 0.7 in x and y. Gives
/// the child that carries the mesh renderer.
SceneObject& HoleRim(SceneObject& hole);

/// The inner wall of a bar's hole, for an object scaled 1.2 in x and y below such a hole.
void Peg(SceneObject& object);

/// The head stands from local z -0.45 to -0.15, and the shank ends before the next layer's heads begin.
void Screw(SceneObject& object, int color);

/// Its face lies at local z 0; a screw at z 0.25 shows its head.
void Box(SceneObject& object, int color);

/// Covers a box and its screws when it stands at the box's origin.
void Lid(SceneObject& object, int color);

/// A screw at local z 0.1 shows its head. The backings of neighbours join into one.
void StorageHole(SceneObject& object);

// Each effect plays once at `Play`, around the object and in front of everything else.
ParticleSystem& LidPuff(SceneObject& object);
ParticleSystem& NewHoleSparkle(SceneObject& object);
/// As large as the board: for an object at its middle.
ParticleSystem& ShuffleBurst(SceneObject& object);

}  // namespace look
