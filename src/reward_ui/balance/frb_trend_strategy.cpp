/*
 * Works out a gain as the rise of an eased curve over the next step, scaled to the stage's ceiling
 * and varied at random. GetValue copies the item first, because CalculateBase and GetProgress read
 * that copy. The inverse curves go the other way, from a value to the steps that would have
 * produced it.
 */
#include "reward_ui/balance/frb_trend_strategy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace {

constexpr float spread = 0.2f;

struct Easing {
  float (*forward)(float);
  float (*inverse)(float);
};

float Straight(float x) { return x; }

const Easing& EasingOf(const FRBTrendData& data) {
  using Strategy = FRBTrendStrategy;
  // Indexed by the numbers of E_FRBTrendEasing, so the order must match. Each inverse must undo
  // its forward curve, or steps derived from a value would land elsewhere on the curve.
  static constexpr std::array<Easing, 5> easings = {{{Straight, Straight},
                                                     {Strategy::SineOut, Strategy::ArcSineOut},
                                                     {Strategy::QuadOut, Strategy::ArcQuadOut},
                                                     {Strategy::CubicOut, Strategy::ArcCubicOut},
                                                     {Strategy::CircOut, Strategy::ArcCircOut}}};
  // A number outside the table falls back to the straight line.
  return easings[data.easing > 0 && data.easing < std::ssize(easings) ? data.easing : 0];
}

}  // namespace

int FRBTrendStrategy::GetValue(const FRBTrendData& data, E_FRBTrendValue valueType) {
  _data = data;
  _valueUsed = data.ValueUsed();
  const int left = data.maxValue - _valueUsed;
  if (left <= 0) return 0;

  const float weight = data.StepsOf(valueType);
  // A custom step has no weight and would give a base of 0, so the last base is kept, even if it
  // came from another item. Before any other gain it is 0.
  if (valueType != E_FRBTrendValue::Custom) CalculateBase(weight);
  // Rounds down. The first normal step of a sine stage with 1500 steps and a ceiling of 10000 has
  // a base of about 10.47, which gives 8 to 12.
  const int gain = static_cast<int>(_nextBase * Random::Range(1 - spread, 1 + spread));
  const bool isLastStep = data.currentTimes + weight >= data.maxTimes;
  // On the last step a small remainder is handed out too. With a base of 100, 110 left and a gain
  // of 95, the remaining 15 is under 20, so all 110 is given.
  const bool leavesOnlyCrumbs = _nextBase * spread > static_cast<float>(left - gain);
  return isLastStep && leavesOnlyCrumbs ? left : std::min(gain, left);
}

void FRBTrendStrategy::CalculateBase(float weight) {
  const float share = GetProgress(_data.currentTimes + weight) - GetProgress(_data.currentTimes);
  _nextBase = share * static_cast<float>(_data.maxValue);
}

float FRBTrendStrategy::GetProgress(float overTimes) const {
  // The test also keeps a stage with zero steps from dividing by zero.
  return overTimes >= _data.maxTimes ? 1 : EasingOf(_data).forward(overTimes / _data.maxTimes);
}

float FRBTrendStrategy::GetBaseTimes(const FRBTrendData& data, float curValue) {
  if (data.maxValue <= 0) return data.maxTimes;
  // Bookings may pass the ceiling, where the inverses have no value.
  return EasingOf(data).inverse(std::clamp(curValue / static_cast<float>(data.maxValue), 0.0f, 1.0f)) *
         data.maxTimes;
}

float FRBTrendStrategy::SineOut(float x) { return static_cast<float>(std::sin(x * std::numbers::pi / 2)); }

float FRBTrendStrategy::QuadOut(float x) { return -x * (x - 2); }

float FRBTrendStrategy::CubicOut(float x) { return (x - 1) * (x - 1) * (x - 1) + 1; }

float FRBTrendStrategy::CircOut(float x) { return std::sqrt(1 - (x - 1) * (x - 1)); }

float FRBTrendStrategy::ArcSineOut(float p) {
  return static_cast<float>(std::asin(double{p}) * 2 / std::numbers::pi);
}

float FRBTrendStrategy::ArcQuadOut(float p) { return 1 - std::sqrt(1 - p); }

// The exponent needs the float 1.0f, as 1 / 3 in integers is 0.
float FRBTrendStrategy::ArcCubicOut(float p) { return 1 - std::pow(1 - p, 1.0f / 3); }

float FRBTrendStrategy::ArcCircOut(float p) { return 1 - std::sqrt(1 - p * p); }
