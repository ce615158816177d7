/*
 * Compares float vectors by distance in test expectations and prints them readably when one fails.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/math.h"

namespace glm {

// Stands in glm's namespace because GoogleTest finds PrintTo through the namespace of its
// argument.
template <length_t size>
void PrintTo(const vec<size, float>& vector, std::ostream* out) {
  for (length_t i = 0; i < size; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
  *out << ")";
}

}  // namespace glm

/// `EXPECT_THAT(object.Position(), Near(Vec3(1, 2, 0)))`, for vectors of any size.
MATCHER_P2(Near, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

template <class Vector>
auto Near(Vector expected) {
  // The tolerance is for the whole distance: 0.001 off on two axes is about 0.0014 and fails.
  return Near(expected, 1e-3f);
}
