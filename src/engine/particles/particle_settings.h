#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

class Sprite;

/// How particles are born and move, in the local x and y of their object. Times are in seconds.
struct ParticleSettings {
  /// Each particle draws its own value from it.
  struct Range {
    float min = 0;
    float max = min;
  };

  /// The length of one cycle. It starts with a burst and emits `rate` particles a second throughout.
  float duration = 1;
  int burst = 0;
  float rate = 0;

  /// Particles start anywhere in a rectangle of size `area`, and `radius` further along their way.
  Vec2 area;
  float radius = 0;

  /// They set off within half of `spread` to either side of `direction`, in degrees from the x axis.
  float direction = 90;
  float spread = 360;

  Range lifetime{1};
  Range speed{1};
  Vec2 gravity;
  /// How fast the air slows them: speed falls to about a third in 1 / `drag` seconds.
  float drag = 0;

  /// The width; the height is `aspect` times that.
  Range size{1};
  float aspect = 1;
  /// The size at the end of a life, as a share of that at its start.
  float endScale = 1;

  /// Degrees a second. A particle that spins starts at any angle.
  Range spin;
  /// Degrees a second about its own x axis, as paper turns over when it falls.
  Range tumble;

  /// Each particle takes one of them.
  std::vector<Color> colors{Color{}};
  /// The last share of a life, over which it fades out.
  float fade = 0.3f;

  /// Null for plain rectangles.
  std::shared_ptr<Sprite> sprite;

  /// False for a trail: particles stay behind when the object moves.
  bool followsObject = true;
};
