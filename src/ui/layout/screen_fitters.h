#pragma once

#include "engine/scene/component.h"

namespace OrvixUI {

/// Insets a stretched rectangle by fixed margins on tall screens.
class UISafeArea : public Component {
 public:
  struct EdgeRect {
    /// Not read.
    bool Vertical = true;
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  EdgeRect edgeRect;
  /// Not read.
  bool matchAllMode = true;

  void UpdateContent();

  /// At least twice as high as wide, or a listed model.
  static bool IsIPhoneX();
  static float GetScreenRatioVertical();

 protected:
  void OnWake() override { UpdateContent(); }
};

/// Anchors its rectangle to the safe area that the device reports.
class FitDropWater : public Component {
 public:
  void Open() { Refsh(); }
  void Refsh();

  static float safeAreaHight();
  static float safeAreaY();

 protected:
  void OnStart() override;
};

}  // namespace OrvixUI
