#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

class SceneObject;

enum class Space { World, Local };

enum class Axis { X, Y, Z };

/// How a rotation tween reads its angles.
enum class Turn {
  /// To those angles, each the shorter way round.
  Shortest,
  /// To those angles from the present ones in [0, 360), however far that is.
  Unwrapped,
  /// By those angles, about the axes of the space.
  Added,
};

struct ShakeSettings {
  float strength = 1;
  /// Swings a second.
  int vibrato = 10;
  /// Degrees by which a swing may stray from straight back.
  float randomness = 90;
  bool fadesOut = true;
};

/// Starts tweens. Durations are seconds of game time. An empty target throws.
namespace Tweens {

Sequence NewSequence();

/// Ends every tween and sequence of that id, without completing.
void Kill(const TweenId& id);

/// Any value of `target`: `read` gives its start when the tween begins, and `write` sets it.
Tween Property(Owner target, std::function<float()> read, std::function<void(float)> write, float to,
               float duration);
Tween Property(Owner target, std::function<Vec3()> read, std::function<void(Vec3)> write, Vec3 to,
               float duration);
Tween Property(Owner target, std::function<Color()> read, std::function<void(Color)> write, Color to,
               float duration);

Tween Value(Owner target, float from, float to, float duration, std::function<void(float)> write);

Tween Move(Ref<SceneObject> object, Vec3 to, float duration, Space space = Space::World);
Tween Move(Ref<SceneObject> object, Axis axis, float to, float duration, Space space = Space::World);
Tween LocalMove(Ref<SceneObject> object, Vec3 to, float duration);
Tween LocalMove(Ref<SceneObject> object, Axis axis, float to, float duration);

Tween Scale(Ref<SceneObject> object, Vec3 to, float duration);
Tween Scale(Ref<SceneObject> object, float to, float duration);

Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float duration, Turn turn = Turn::Shortest,
             Space space = Space::World);
Tween LocalRotate(Ref<SceneObject> object, Vec3 degrees, float duration, Turn turn = Turn::Shortest);

/// To `to` in `jumps` arcs that rise `power` above the straight way.
Tween Jump(Ref<SceneObject> object, Vec3 to, float power, int jumps, float duration,
           Space space = Space::World);

/// From where the object is through the points, on a smooth line and at an even pace.
Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float duration, Space space = Space::World);

/// Springs out by `punch` and swings back to rest; `elasticity` is how far it swings past the rest, 0 to 1.
Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<SceneObject> object, Vec3 degrees, float duration, int vibrato = 10,
                    float elasticity = 1);

/// About the local position, in x and y; it ends where it began.
Tween Shake(Ref<SceneObject> object, float duration, ShakeSettings settings);

}  // namespace Tweens
