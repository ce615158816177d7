/*
 * Builds tweens that change a value over time, each resting on a `Timeline` that `Play` fills in.
 * The work has two stages: a begin function reads the start value and returns a `Poser`, which
 * then writes the value for every share of the way it is handed. Object tweens reach their vector
 * through a `Channel`, which hides whether it is a position, angles or a scale, and in which
 * space. Punches and shakes share `Swing`, while `Path` first turns its points into a measured
 * line.
 */
#include "engine/tween/tweens.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/timeline.h"

namespace Tweens {
namespace {

using Poser = Timeline::Poser;

/// One vector of an object's pose. The tween that holds it never runs once the object is gone.
struct Channel {
  SceneObject& object;
  // Both pointers are called on the `SceneObject` itself, so that class must keep `Transform` as a
  // base.
  Vec3 (Transform::*get)() const;
  void (Transform::*set)(Vec3);

  Vec3 Read() const { return (object.*get)(); }
  void Write(Vec3 value) const { (object.*set)(value); }
};

Channel PositionOf(SceneObject& object, Space space) {
  if (space == Space::World) return {object, &Transform::Position, &Transform::SetPosition};
  return {object, &Transform::LocalPosition, &Transform::SetLocalPosition};
}

Channel AnglesOf(SceneObject& object, Space space) {
  if (space == Space::World) return {object, &Transform::Euler, &Transform::SetEuler};
  return {object, &Transform::LocalEuler, &Transform::SetLocalEuler};
}

Channel ScaleOf(SceneObject& object) { return {object, &Transform::LocalScale, &Transform::SetLocalScale}; }

// Start values belong inside `begin`, not before the call: a tween may wait its turn, and what it
// changes may have moved by then. A negative duration counts as 0.
Tween Play(Owner target, float duration, std::function<Poser()> begin) {
  const auto timeline = Timeline::Start();
  timeline->target = target;
  timeline->duration = std::max(duration, 0.0f);
  timeline->begin = std::move(begin);
  return Tween(timeline);
}

/// `valueAt` maps the start value and the share of the way to the value then.
template <class ValueAt>
Tween Drive(Channel channel, float duration, ValueAt valueAt) {
  return Play(channel.object, duration, [=]() -> Poser {
    // `from` is read once, so each write is worked out from the start and not from the last value
    // written, and rounding does not add up.
    return [=, from = channel.Read()](float share) { channel.Write(valueAt(from, share)); };
  });
}

Tween DriveTo(Channel channel, Vec3 to, float duration) {
  return Drive(channel, duration, [to](Vec3 from, float share) { return glm::mix(from, to, share); });
}

// Does for a pair of functions what `Drive` does for a `Channel`: `read` runs once at the
// beginning, `write` at each step.
template <class T, class Blend>
Tween Between(Owner target, std::function<T()> read, std::function<void(T)> write, T to, float duration,
              Blend blend) {
  return Play(target, duration,
              [=]() -> Poser { return [=, from = read()](float share) { write(blend(from, to, share)); }; });
}

/// The point at `position` on the line through `points`, which stand at positions 0, 1, 2 and so on.
Vec3 Along(const std::vector<Vec3>& points, float position) {
  // The last index is held back by one so that `index + 1` exists. With 6 points, position 5 gives
  // index 4 and a mix of 1, which is the last point. Needs at least two points.
  const int index = std::clamp(static_cast<int>(position), 0, static_cast<int>(points.size()) - 2);
  return glm::mix(points[index], points[index + 1], position - static_cast<float>(index));
}

/// Swings through the offsets `swingAt(i, strength left)`, from rest and back to it.
template <class SwingAt>
Tween Swing(Channel channel, float duration, int vibrato, SwingAt swingAt) {
  // At least 2, so that there is one offset between the two rests. A vibrato of 10 over 0.5
  // seconds gives 5 swings.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  // The first and last offsets stay zero, which is what makes the motion start and end at rest.
  std::vector<Vec3> offsets(swings + 1);
  // All offsets are worked out before `Swing` returns, so `swingAt` may hold references to the
  // caller's locals. With 5 swings the strengths left are 1, 0.8, 0.6 and 0.4.
  for (int i = 1; i < swings; ++i) offsets[i] = swingAt(i, 1 - static_cast<float>(i - 1) / swings);
  const auto valueAt = [offsets, swings](Vec3 from, float share) {
    const float position = share * static_cast<float>(swings);
    const float whole = std::floor(position);
    // Eases each swing by itself, so the motion slows at every turning point. With 5 swings, share
    // 0.5 is position 2.5, midway between offsets 2 and 3.
    return from + Along(offsets, whole + Evaluate(Ease::InOutSine, position - whole));
  };
  // The swings are eased already; another ease over the whole would make them uneven in length.
  return Drive(channel, duration, valueAt).Eased(Ease::Linear);
}

Tween Punch(Channel channel, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Swing(channel, duration, vibrato, [=](int swing, float left) {
    // Odd swings go out along `punch`, even ones past the rest by the share `elasticity`. At 0 the
    // even ones just come back to rest.
    return punch * left * (swing % 2 == 1 ? 1 : -Clamp01(elasticity));
  });
}

/// Many short pieces of the Catmull-Rom spline through `points`.
std::vector<Vec3> Smooth(const std::vector<Vec3>& points) {
  constexpr int piecesPerSpan = 16;
  const int last = static_cast<int>(points.size()) - 1;
  // Indexes beyond either end repeat the end point, so the first and last spans have the four
  // points that the spline needs, and a single point works too.
  const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
  std::vector<Vec3> line;
  // The last step falls exactly on the last point: 3 points make 2 spans and 33 steps, and step 32
  // is point 2 with `t` 0.
  for (int step = 0; step <= last * piecesPerSpan; ++step) {
    const int span = step / piecesPerSpan;
    const float t = static_cast<float>(step % piecesPerSpan) / piecesPerSpan;
    const Vec3 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
    line.push_back(b + 0.5f * t *
                           (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
  }
  return line;
}

// Keeps an even pace by going by distance and not by index, since the pieces of the line differ in
// length. `line` must not be empty.
Poser Follow(Channel channel, const std::vector<Vec3>& line) {
  // `covered[i]` is the length of the line from its start to point `i`, so it never falls.
  std::vector<float> covered{0};
  for (std::size_t i = 1; i < line.size(); ++i)
    covered.push_back(covered.back() + glm::distance(line[i - 1], line[i]));
  return [=](float share) {
    const float distance = Clamp01(share) * covered.back();
    // The first point strictly farther than `distance`. The piece that ends there has a length
    // above zero, so the division below holds even where points coincide: with lengths 0, 0, 4 and
    // distance 0 it takes the last piece.
    const auto next = std::ranges::upper_bound(covered, distance);
    // Nothing lies farther at the very end, or on a line with no length.
    if (next == covered.end()) return channel.Write(line.back());
    const auto index = next - covered.begin() - 1;
    channel.Write(
        glm::mix(line[index], line[index + 1], (distance - covered[index]) / (*next - covered[index])));
  };
}

}  // namespace

Sequence NewSequence() { return Sequence(Timeline::Start()); }

void Kill(const TweenId& id) { Timeline::KillAll(id); }

Tween Property(Owner target, std::function<float()> read, std::function<void(float)> write, float to,
               float duration) {
  const auto blend = [](float a, float b, float share) { return std::lerp(a, b, share); };
  return Between(target, std::move(read), std::move(write), to, duration, blend);
}

Tween Property(Owner target, std::function<Vec3()> read, std::function<void(Vec3)> write, Vec3 to,
               float duration) {
  const auto blend = [](Vec3 a, Vec3 b, float share) { return glm::mix(a, b, share); };
  return Between(target, std::move(read), std::move(write), to, duration, blend);
}

Tween Property(Owner target, std::function<Color()> read, std::function<void(Color)> write, Color to,
               float duration) {
  return Between(target, std::move(read), std::move(write), to, duration, Mix);
}

Tween Value(Owner target, float from, float to, float duration, std::function<void(float)> write) {
  // The start is a given number, so reading it yields the same value whenever the tween begins.
  return Property(target, [from] { return from; }, std::move(write), to, duration);
}

Tween Move(Ref<SceneObject> object, Vec3 to, float duration, Space space) {
  return DriveTo(PositionOf(*object, space), to, duration);
}

Tween Move(Ref<SceneObject> object, Axis axis, float to, float duration, Space space) {
  const Channel channel = PositionOf(*object, space);
  return Drive(channel, duration, [=, index = static_cast<int>(axis)](Vec3 from, float share) {
    // The other two axes are taken as they are now, not as they were at the start, so tweens of
    // different axes can run on one object together.
    Vec3 position = channel.Read();
    position[index] = std::lerp(from[index], to, share);
    return position;
  });
}

Tween LocalMove(Ref<SceneObject> object, Vec3 to, float duration) {
  return Move(object, to, duration, Space::Local);
}

Tween LocalMove(Ref<SceneObject> object, Axis axis, float to, float duration) {
  return Move(object, axis, to, duration, Space::Local);
}

Tween Scale(Ref<SceneObject> object, Vec3 to, float duration) {
  return DriveTo(ScaleOf(*object), to, duration);
}

Tween Scale(Ref<SceneObject> object, float to, float duration) { return Scale(object, Vec3(to), duration); }

Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float duration, Turn turn, Space space) {
  if (turn == Turn::Added) {
    return Play(*object, duration, [=]() -> Poser {
      const Quat from = space == Space::World ? object->Rotation() : object->LocalRotation();
      return [=](float share) {
        // Scales the angles and not a finished rotation, so a turn of 360 degrees or more is
        // really made: 720 about one axis is at 360 halfway.
        const Quat added = FromEuler(degrees * share);
        // The order picks the axes: multiplied on the left, the turn is about the axes of the
        // world or parent; on the right, about the object's own.
        space == Space::World ? object->SetRotation(added * from) : object->SetLocalRotation(from * added);
      };
    });
  }
  return Drive(AnglesOf(*object, space), duration, [=](Vec3 from, float share) {
    if (turn == Turn::Unwrapped) return glm::mix(from, degrees, share);
    // From 350 to 10 the way is 20, through 360; `Turn::Unwrapped` above would go back by 340.
    const Vec3 way(DeltaAngle(from.x, degrees.x), DeltaAngle(from.y, degrees.y),
                   DeltaAngle(from.z, degrees.z));
    return from + way * share;
  });
}

Tween LocalRotate(Ref<SceneObject> object, Vec3 degrees, float duration, Turn turn) {
  return Rotate(object, degrees, duration, turn, Space::Local);
}

Tween Jump(Ref<SceneObject> object, Vec3 to, float power, int jumps, float duration, Space space) {
  return Drive(PositionOf(*object, space), duration, [=](Vec3 from, float share) {
    // The share within the present arc. The height is a parabola that is 0 at both ends and
    // `power` in the middle: with 2 jumps, share 0.25 is the top of the first.
    const float inArc = Repeat(Clamp01(share) * static_cast<float>(jumps), 1);
    return glm::mix(from, to, share) + Vec3(0, 4 * power * inArc * (1 - inArc), 0);
  });
}

Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float duration, Space space) {
  const Channel channel = PositionOf(*object, space);
  return Play(channel.object, duration, [channel, points = std::move(points)]() mutable {
    // The start joins the line only when the tween begins, so the path leaves from where the
    // object is then.
    points.insert(points.begin(), channel.Read());
    return Follow(channel, Smooth(points));
  });
}

Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(ScaleOf(*object), punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Ref<SceneObject> object, Vec3 degrees, float duration, int vibrato, float elasticity) {
  return Punch(AnglesOf(*object, Space::Local), degrees, duration, vibrato, elasticity);
}

Tween Shake(Ref<SceneObject> object, float duration, ShakeSettings settings) {
  float direction = Random::Range(0.0f, 360.0f);
  // `direction` is held by reference so that each swing turns on from the one before. The whole
  // shake is drawn here, at creation.
  return Swing(PositionOf(*object, Space::Local), duration, settings.vibrato, [&](int, float left) {
    // Half a turn leads straight back across the rest; with `randomness` 0 the shake stays on one
    // line.
    direction += 180 + Random::Range(-settings.randomness, settings.randomness);
    const Vec3 toward(std::cos(glm::radians(direction)), std::sin(glm::radians(direction)), 0);
    return toward * settings.strength * (settings.fadesOut ? left : 1);
  });
}

}  // namespace Tweens
