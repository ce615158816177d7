#pragma once

#include "engine/scene/component.h"

/// Measures the frame rate and shows it in the top left corner: green above 50, yellow above 40, else red.
class FPSWatcher : public Component {
 public:
  static inline float f_Fps = 0;

  /// Seconds between two measurements.
  float f_UpdateInterval = 0.5f;
  /// Paces the game to `targetFrameRate` as it wakes.
  bool SetTargetFrameRate = false;
  int targetFrameRate = 60;
  bool showFPS = true;

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  /// When the last measurement was taken, and the frames since then.
  double f_LastInterval = 0;
  int i_Frames = 0;
};
