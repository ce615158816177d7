/*
 * Works out poses and canvas rectangles by climbing the `above` chain on each call. World getters
 * combine the parent's values with the local ones, and world setters take the parent's share out
 * again before storing. The local position is the stored offset plus an anchor point that depends
 * on the parent's size, so a resized parent moves its children without any update step.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

namespace {

// A parent shrunk to nothing, as many are while they pop in, must not fill its children with NaN.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    if (scale[axis] != 0) value[axis] /= scale[axis];
  }
  return value;
}

}  // namespace

Quat Transform::Rotation() const { return above ? above->Rotation() * rotation : rotation; }

Vec3 Transform::WorldScale() const { return above ? above->WorldScale() * scale : scale; }

void Transform::SetPosition(Vec3 position) { SetLocalPosition(above ? above->ToLocal(position) : position); }

void Transform::SetRotation(Quat value) {
  // The conjugate undoes a rotation only at unit length, so the stored value is normalized.
  rotation = glm::normalize(above ? glm::conjugate(above->Rotation()) * value : value);
}

void Transform::SetWorldScale(Vec3 value) { scale = above ? Unscale(value, above->WorldScale()) : value; }

Vec3 Transform::ToWorld(Vec3 localPoint) const {
  // Scale, then rotation, then shift; `ToLocal` undoes them in the opposite order.
  const Vec3 inParent = LocalPosition() + rotation * (localPoint * scale);
  return above ? above->ToWorld(inParent) : inParent;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = above ? above->ToLocal(worldPoint) : worldPoint;
  return Unscale(glm::conjugate(rotation) * (inParent - LocalPosition()), scale);
}

Mat4 Transform::LocalMatrix() const {
  Mat4 matrix = glm::mat4_cast(rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(LocalPosition(), 1);
  return matrix;
}

Mat4 Transform::WorldMatrix() const { return above ? above->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  // The pivot sits at its share between the two offsets: min 10, max -10 and pivot 0.5 give a size
  // delta of -20 and a position of 0.
  SetAnchoredPosition(min + sizeDelta * pivot);
}

void Transform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  // With both anchors on one point their span is zero, so `sizeDelta` is the whole size.
  SetAnchors(anchor, anchor);
  SetAnchoredPosition(position);
  sizeDelta = size;
}

void Transform::Stretch(Vec2 margin) {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets(margin, -margin);
}

Rect Transform::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot * size, (1.0f - pivot) * size};
}

Rect Transform::WorldRect() const {
  const Rect local = LocalRect();
  const Mat4 matrix = WorldMatrix();
  // Inside out at first, so that the first corner sets both bounds. All four corners count,
  // because under rotation any of them may be the outermost.
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 corner :
       {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 point = matrix * Vec4(corner, 0, 1);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

Vec2 Transform::AnchorSpan() const {
  return above && anchorMin != anchorMax ? above->Size() * (anchorMax - anchorMin) : Vec2();
}

Vec2 Transform::AnchorPoint() const {
  if (!above) return {};
  // Measured from the parent's pivot, which is its origin. Anchors at 0, both pivots at 0.5 and a
  // parent 200 wide give a share of -0.5, thus 100 to the left.
  const Vec2 share = glm::mix(anchorMin, anchorMax, pivot) - above->pivot;
  return share == Vec2() ? Vec2() : above->Size() * share;
}
