#pragma once

#include "reward_ui/balance/frb_data.h"

/// Works out gains that are large at first and shrink as a stage fills.
class FRBTrendStrategy {
 public:
  /// The next gain, with a random spread; it never carries the stage past its ceiling. A `Custom` gain is
  /// spread around the base of the gain before.
  int GetValue(const FRBTrendData& data, E_FRBTrendValue valueType);

  /// These two are about the item last given to `GetValue`.
  void CalculateBase(float weight);
  float GetProgress(float overTimes) const;

  /// After how many steps the item's curve reaches `curValue`.
  static float GetBaseTimes(const FRBTrendData& data, float curValue);

  // The curves and their inverses, from 0 to 1.
  static float SineOut(float x);
  static float QuadOut(float x);
  static float CubicOut(float x);
  static float CircOut(float x);
  static float ArcSineOut(float p);
  static float ArcQuadOut(float p);
  static float ArcCubicOut(float p);
  static float ArcCircOut(float p);

 private:
  FRBTrendData _data;
  float _nextBase = 0;
  int _valueUsed = 0;
};
