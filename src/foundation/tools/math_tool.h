#pragma once

#include <vector>

/// Where these round to the nearest, halves go to the even neighbour.
namespace OrvixUtils::MathTool {

/// From one range to another, unclamped.
float Map(float x, float xMin, float xMax, float yMin, float yMax);
int Map(int x, int xMin, int xMax, int yMin, int yMax);

/// `a` for any `t` outside 0 to 1.
double Lerp(double a, double b, double t);

int GetNextPowerOfTwo(int v);

/// A scale factor that is 1 at 0: 1 doubles, -1 halves.
float MapScaler(float v);

/// To a grid of `gap` through `start`; a gap of 0 snaps nothing.
float SnapTo(float input, float gap, float start = 0);
float SnapToFloor(float input, float gap, float start = 0);
float SnapToCeil(float input, float gap, float start = 0);

/// Into [min, max); 0 for an empty range.
float Wrap(float v, float min, float max);

/// (a - start) / b; 0 before `start` and 1 past `b`.
float Percent(float a, float b, float start = 0);

float Average(const std::vector<float>& values);
int Average(const std::vector<int>& values);

}  // namespace OrvixUtils::MathTool
