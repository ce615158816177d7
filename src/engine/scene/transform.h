#pragma once

#include "engine/core/math.h"
#include "engine/scene/ref.h"

/// Where a scene object is: its pose under its parent, and the rectangle that the canvas draws it in.
///
/// The rectangle hangs between two anchors, given as shares of the parent's rectangle from its bottom left.
/// The object's origin is the pivot, a share of its own rectangle. Objects of the 3D world leave all that
/// alone: their rectangles are empty. Nothing is cached, so every read is current.
class Transform : public Referable {
 public:
  Vec3 LocalPosition() const { return offset + Vec3(AnchorPoint(), 0); }
  Quat LocalRotation() const { return rotation; }
  Vec3 LocalEuler() const { return ToEuler(rotation); }
  Vec3 LocalScale() const { return scale; }
  void SetLocalPosition(Vec3 position) { offset = position - Vec3(AnchorPoint(), 0); }
  void SetLocalRotation(Quat value) { rotation = value; }
  void SetLocalEuler(Vec3 degrees) { rotation = FromEuler(degrees); }
  void SetLocalScale(Vec3 value) { scale = value; }
  void SetLocalScale(float uniform) { scale = Vec3(uniform); }

  /// In the world; under a canvas that is screen pixels from the bottom left.
  Vec3 Position() const { return ToWorld({}); }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The product of the scales up the hierarchy.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat value);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetWorldScale(Vec3 value);

  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;
  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value) { pivot = value; }

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return offset; }
  void SetAnchoredPosition(Vec2 position) { offset = Vec3(position, offset.z); }

  /// How much larger the rectangle is than the span of its anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value) { sizeDelta = value; }

  Vec2 Size() const { return AnchorSpan() + sizeDelta; }
  void SetSize(Vec2 size) { sizeDelta = size - AnchorSpan(); }

  /// From each anchor to the rectangle's corner on its side.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  /// Pins a rectangle of fixed size to one point of the parent's.
  void Place(Vec2 anchor, Vec2 position, Vec2 size);

  /// Fills the parent's rectangle but for a margin at the sides (x) and at top and bottom (y).
  void Stretch(Vec2 margin = {});

  /// Around the object's origin, in its own units.
  Rect LocalRect() const;

  /// The upright rectangle that holds this one in the world.
  Rect WorldRect() const;

 protected:
  Transform() = default;
  Transform(const Transform&) = default;

  Transform* above = nullptr;

 private:
  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;

  Vec3 offset;
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta;
};
