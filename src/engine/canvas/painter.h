#pragma once

#include <span>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

/// Adds a graphic's shapes to the frame's draw list. Coordinates are those of the graphic's own object.
class Painter {
 public:
  /// All of a picture, in shares of its size from its bottom left corner.
  static constexpr Rect whole{{0, 0}, {1, 1}};

  Painter(DrawList& list, float canvasScale) : list(list), canvasScale(canvasScale) {}

  /// Sets where the shapes that follow go, what multiplies their colour and which screen pixels they may
  /// cover.
  void Place(const Mat4& localToScreen, Color tint, const Rect& clip);

  /// The scale to rasterise for. It stays the same while an object pops or pulses.
  float PixelsPerUnit() const { return pixelsPerUnit; }

  /// True when the object is neither turned nor scaled, so that texels can fall on pixels.
  bool IsOnPixelGrid() const { return isOnPixelGrid; }

  /// The nearest corner of a screen pixel; off the pixel grid, the point itself.
  Vec2 Snap(Vec2 point) const;

  Vec2 ToScreen(Vec2 point) const { return origin + right * point.x + up * point.y; }

  /// A rectangle of plain colour.
  void Fill(const Rect& rect, Color color);

  /// `part` of the picture, stretched over `rect`.
  void Quad(const Rect& rect, const TextureRegion& picture, Color color, const Rect& part = whole);

  /// A fan around the first of `shares`, cut out of the picture as it would lie on `rect`.
  void Fan(const Rect& rect, const TextureRegion& picture, Color color, std::span<const Vec2> shares);

  /// A fan whose corners are in screen pixels already.
  void ScreenFan(const std::shared_ptr<Texture>& texture, std::span<const DrawList::Vertex> corners);

 private:
  DrawList& list;
  float canvasScale;
  Vec2 origin, right{1, 0}, up{0, 1};
  Color tint;
  Rect clip;
  float pixelsPerUnit = 1;
  bool isOnPixelGrid = false;
  std::vector<DrawList::Vertex> scratch;
};
