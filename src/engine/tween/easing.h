#pragma once

#include <vector>

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The share of the way covered at the share `time` of the duration: 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float time);

/// A drawn curve: smooth pieces between keys, level before the first and after the last.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float slopeIn = 0;
    float slopeOut = 0;
  };

  /// In order of time. Without any the curve is 0.
  std::vector<Key> keys;

  float Evaluate(float time) const;
};
