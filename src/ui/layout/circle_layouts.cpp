/*
 * Both layouts place every child anew on each update, so positions set elsewhere do not last; one
 * works in world space, the other in local space.
 */
#include "ui/layout/circle_layouts.h"

#include "engine/scene/heading.h"
#include "engine/scene/scene_object.h"

namespace OrvixBehaviour {

void BhvCircleLayout::Execute() {
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const Vec2 flat = Spoke(i, Object().ChildCount());
    // The lying circle flips x, so 90 degrees points along positive x.
    const Vec3 spoke = circleAxis == CircleAxis::Vertical ? Vec3(flat, 0) : Vec3(-flat.x, 0, flat.y);
    Object().Child(i).SetPosition(Object().Position() + spoke);
    if (lookAtToPivot) Heading::SetForward(Object().Child(i), spoke);
  }
}

void BhvCircle2D::OnUpdate() {
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const Vec3 spoke =
        OnFloorCircle(radius, offsetAngle + CircleSpacing::ONE_CIRCLE * i / Object().ChildCount());
    Object().Child(i).SetLocalPosition(spoke);
    // A zero radius gives a spoke without a direction, so no yaw is taken from it.
    Object().Child(i).SetLocalEuler({0, lookAtToPivot && radius != 0 ? Heading::Yaw(spoke) : 0, 0});
  }
}

}  // namespace OrvixBehaviour
