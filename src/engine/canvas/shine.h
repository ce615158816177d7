#pragma once

#include <optional>

#include "engine/canvas/graphic.h"
#include "engine/scene/transient.h"

/// A slanted band of light that sweeps over the `Image` of its object, within the sprite's shape. Add it
/// after that image, which must be unsliced and fill its rectangle.
class Shine : public Graphic {
 public:
  Shine();

  float duration = 0.6f;
  /// A share of the image's width.
  float width = 0.3f;

  /// Sweeps once from the left, starting over when a sweep is under way.
  void Play();
  bool IsPlaying() const { return Progress() < 1; }

  void Paint(Painter& painter) override;

 private:
  float Progress() const;

  Transient<std::optional<double>> startTime;
};
