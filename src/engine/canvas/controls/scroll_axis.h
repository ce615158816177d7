#pragma once

/// How scrolled content moves along one axis: with the finger, coasting, and springing back from beyond its
/// ends. An offset runs from 0 to `range`, in canvas units.
struct ScrollAxis {
  bool inertia = true;
  bool elastic = true;
  float range = 0;
  /// The length of the view, which no pull beyond an end exceeds.
  float view = 0;

  /// Where the content is while the finger asks for `wanted`.
  float Resist(float wanted) const;

  /// Where released content is `seconds` later; `velocity` is brought up to date.
  float Coast(float offset, float& velocity, float seconds) const;
};
