#pragma once

#include <memory>

#include "engine/canvas/graphic.h"
#include "engine/render/sprite.h"

/// A sprite or, without one, a rectangle of plain colour. A sprite that has a border is sliced: the border
/// keeps its size, or shrinks as a whole where the rectangle is too small for it.
class Image : public Graphic {
 public:
  enum class Mode {
    Whole,
    /// Only `fillAmount` of it shows.
    Filled,
  };
  /// The edge that a fill grows from; the radial ones start at the top.
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

  std::shared_ptr<Sprite> sprite;
  Mode mode = Mode::Whole;
  Fill fill = Fill::FromLeft;
  float fillAmount = 1;
  /// Fits the sprite into the rectangle without distortion, and unsliced.
  bool preserveAspect = false;
  /// Multiplies a sliced border, so that one sprite serves for several corner radii.
  float borderScale = 1;
  bool grey = false;
  /// Scrolls an unsliced sprite, which wraps around; in shares of its size.
  Vec2 textureOffset;

  /// Gives the object the sprite's own size, if there is a sprite.
  void SetNativeSize();

  void Paint(Painter& painter) override;
  float PreferredSize(int axis) override;

 private:
  Sprite::Tone Tone() const;
  bool IsSliced() const;
  bool IsRadial() const;
  Rect FilledShare() const;
  void PaintSliced(Painter& painter) const;
  void PaintWhole(Painter& painter, const Rect& rect, const TextureRegion& picture) const;
};
