/*
 * Maps a share of time to a share of the way, by formula for an `Ease` and by keyed pieces for a
 * `Curve`. An `Ease` is split into family and form by its place in the enum, and the Out and InOut
 * forms are mirrored from the In formula.
 */
#include "engine/tween/easing.h"

#include "engine/core/math.h"

namespace {

// In the order of `Ease`, where each family has its In, Out and InOut form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };

float BounceOut(float t) {
  const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

// Each half of an InOut form covers half the way, so Back and Elastic are widened to swing as far.
float EaseIn(Family family, float t, bool isHalf) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * pi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / (isHalf ? 0.45f : 0.3f));
    case Family::Back: {
      const float overshoot = isHalf ? 1.70158f * 1.525f : 1.70158f;
      return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float time) {
  // The ends are answered here because some formulas miss them: InExpo at 0 would give 2^-10.
  if (ease == Ease::Linear || time <= 0 || time >= 1) return Clamp01(time);
  // `OutCubic` has index 7: 7 / 3 = 2 is Cubic and 7 % 3 = 1 is Out. Reordering either enum breaks
  // this.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / 3);
  const auto form = static_cast<Form>(index % 3);
  if (form == Form::In) return EaseIn(family, time, false);
  if (form == Form::Out) return 1 - EaseIn(family, 1 - time, false);
  // InOutQuad at 0.75 takes the second half: 1 - 0.5² / 2 = 0.875.
  return time < 0.5f ? EaseIn(family, 2 * time, true) / 2 : 1 - EaseIn(family, 2 - 2 * time, true) / 2;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key strictly later than `time`, so `span` below cannot be zero, and of keys
  // that share a time the last one counts.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& from = *(next - 1);
  if (next == keys.end()) return from.value;
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float u = 1 - t;
  // A cubic Hermite piece. The slopes are per unit of time, so `span` converts them to the 0 to 1
  // range of `t`.
  return u * u * ((1 + 2 * t) * from.value + t * span * from.slopeOut) +
         t * t * ((1 + 2 * u) * next->value - u * span * next->slopeIn);
}
