/*
 * Stateless number helpers: the three snaps share one grid formula and differ only in the rounding
 * function they hand to it, and the integer `Map` goes through the float one.
 */
#include "foundation/tools/math_tool.h"

#include <bit>
#include <numeric>

#include "engine/core/math.h"

namespace OrvixUtils::MathTool {
namespace {

// Counts whole gaps from `start`: with input 7, gap 5 and start 1 the quotient is 1.2, so nearest
// gives 6 and ceil gives 11. A gap of 0 returns early, as it would divide by zero.
float Snap(float input, float gap, float start, float (*toWhole)(float)) {
  return gap == 0 ? input : toWhole((input - start) / gap) * gap + start;
}

}  // namespace

float Map(float x, float xMin, float xMax, float yMin, float yMax) {
  return (x - xMin) * (yMax - yMin) / (xMax - xMin) + yMin;
}

int Map(int x, int xMin, int xMax, int yMin, int yMax) {
  return static_cast<int>(std::lrint(Map(float(x), float(xMin), float(xMax), float(yMin), float(yMax))));
}

double Lerp(double a, double b, double t) { return t >= 0 && t <= 1 ? a + (b - a) * t : a; }

// The floor of 1 keeps zero and negatives from turning into huge unsigned values; 5 gives 8, and 8
// stays 8.
int GetNextPowerOfTwo(int v) { return static_cast<int>(std::bit_ceil<unsigned>(std::max(v, 1))); }

// Both branches meet at 1, and the divisor is never below 1: 3 gives 4, -3 gives 0.25.
float MapScaler(float v) { return v > 0 ? v + 1 : 1 / (1 - v); }

float SnapTo(float input, float gap, float start) { return Snap(input, gap, start, nearbyintf); }

float SnapToFloor(float input, float gap, float start) { return Snap(input, gap, start, floorf); }

float SnapToCeil(float input, float gap, float start) { return Snap(input, gap, start, ceilf); }

float Wrap(float v, float min, float max) { return max <= min ? 0 : min + Repeat(v - min, max - min); }

float Percent(float a, float b, float start) {
  if (a > b || b < start) return 1;
  return a <= start ? 0 : (a - start) / b;
}

float Average(const std::vector<float>& values) {
  return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0f) / values.size();
}

// The signed size keeps a negative sum negative in the division, which drops the fraction: {-1,
// -2} gives -1.
int Average(const std::vector<int>& values) {
  return values.empty() ? 0
                        : std::accumulate(values.begin(), values.end(), std::int64_t{0}) / std::ssize(values);
}

}  // namespace OrvixUtils::MathTool
