/*
 * Advances a phase with the clock, shapes it into a wave and hands the scaled result to the
 * derived class. Init sets phase and magnitude, then lets AfterInit find the centre; OnUpdate and
 * setPase move the phase and both go through _UpdateFromPhase.
 */
#include "ui/waves/sine_base.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace OrvixBehaviour {

namespace {

constexpr float _2pi = 2 * pi;
constexpr float _pi_2 = pi / 2;
constexpr float _3pi_2 = 3 * pi / 2;

/// A wave that asks for no chance must not use up the chance that deals a level.
float UpTo(float most) { return most == 0 ? 0 : Random::Value() * most; }

}  // namespace

void SineBase::SetMagnitude(float magnitude) {
  _magnitude = magnitude;
  // Chance goes into mag alone, so that each Init draws afresh from the plain magnitude and does
  // not add to the last draw.
  mag = magnitude + UpTo(magnitudeRandom);
}

float SineBase::WaveFunc(float x) const {
  x = std::fmod(x, _2pi);
  switch (wave) {
    case Wave::sine:
      return std::sin(x);
    case Wave::triangle:
      // Rises to 1 at a quarter cycle, falls through 0 at half to -1 at three quarters, then
      // climbs back to 0.
      if (x <= _pi_2) return x / _pi_2;
      return x <= _3pi_2 ? 2 - x / _pi_2 : x / _pi_2 - 4;
    case Wave::sawtooth:
      return x / pi - 1;
    case Wave::reverseSawtooth:
      return 1 - x / pi;
    case Wave::square:
      return x < pi ? -1 : 1;
  }
  return 0;
}

void SineBase::Init() {
  i = period == 0 ? 0 : _2pi * (periodOffset + UpTo(periodOffsetRandom)) / period;
  SetMagnitude(_magnitude);
  initialValue = initialValue2 = 0;
  AfterInit();
}

void SineBase::setPase(float x) {
  // 0.25 gives pi / 2, the peak of a sine.
  i = std::fmod(_2pi * x, _2pi);
  _UpdateFromPhase();
}

void SineBase::_UpdateFromPhase() {
  value = WaveFunc(i) * mag;
  UpdateFromPhase(value);
}

void SineBase::OnUpdate() {
  if (Clock::Delta() == 0) return;
  // Wrapped at a full turn, so that the phase stays small and keeps its precision. With period 4,
  // one second adds pi / 2.
  i = period == 0 ? 0 : std::fmod(i + _2pi * Clock::Delta() / period, _2pi);
  _UpdateFromPhase();
}

}  // namespace OrvixBehaviour
