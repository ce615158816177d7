#pragma once

#include "engine/scene/component.h"

namespace OrvixBehaviour {

/// Drives some value of its object with a wave.
class SineBase : public Component {
 public:
  enum class Wave { sine, triangle, sawtooth, reverseSawtooth, square };

  Wave wave = Wave::sine;
  /// Seconds a cycle; 0 holds the phase at 0.
  float period = 4;
  /// Not read.
  float periodRandom = 0;
  /// Seconds of phase at the start, and the most that chance adds to them.
  float periodOffset = 0;
  float periodOffsetRandom = 0;
  /// The most that chance adds to the magnitude.
  float magnitudeRandom = 0;

  float magnitude() const { return _magnitude; }
  void SetMagnitude(float magnitude);

  /// The last output.
  float GetValue() const { return value; }

  /// From -1 to 1, for a phase in radians.
  float WaveFunc(float x) const;

  /// Starts over, around the value that the object has now.
  void Init();

  /// Jumps to the phase of `x` cycles.
  void setPase(float x);
  void _UpdateFromPhase();

 protected:
  /// Takes the value that the wave swings around from the object.
  virtual void AfterInit() = 0;
  virtual void UpdateFromPhase(float output) = 0;

  void OnWake() override { Init(); }
  void OnUpdate() override;

  /// The values that the wave swings around, for a driver of one value or of two.
  float initialValue = 0;
  float initialValue2 = 0;
  /// As last written, so that a change by another hand shows.
  float lastKnownValue = 0;
  float lastKnownValue2 = 0;

 private:
  float _magnitude = 1;
  float value = 0;
  /// The phase, in radians.
  float i = 0;
  /// The magnitude with its share of chance.
  float mag = 0;
};

}  // namespace OrvixBehaviour
