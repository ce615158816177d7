#pragma once

#include <optional>

#include "engine/canvas/canvas_state.h"

/// The graphics below it are drawn and can be pressed, in the order of the hierarchy. A canvas without one
/// above it is a root: it covers the screen and is scaled so that world positions are screen pixels.
class Canvas : public CanvasModifier {
 public:
  static constexpr float designWidth = 1080;

  /// Higher is in front. Without one, a root counts as 0 and a nested canvas stays in its parent's order.
  /// With one, a nested canvas also escapes the masks above it.
  std::optional<int> sortingOrder;

  /// Screen pixels to a canvas unit.
  static float ScaleFactor();

  bool IsRoot() const;

  /// Brings a root up to date with the screen's size.
  void FitToScreen();

  void HandDown(CanvasState& state) const override;

 protected:
  /// Before all else, so that every component wakes with its rectangle in place.
  int WakeOrder() const override { return -10000; }
  void OnEnable() override;
};
