/*
 * Clamps the angles in late update, range by range in list order.
 */
#include "ui/motion/bhv_angle_clamp.h"

#include "engine/scene/scene_object.h"

namespace OrvixBehaviour {

void BhvAngleClamp::OnLateUpdate() {
  Vec3 angles = Object().LocalEuler();
  for (const ClampData& range : clampData) {
    float& angle = range.axis == ClampAxis::X ? angles.x : range.axis == ClampAxis::Y ? angles.y : angles.z;
    // An angle of 350 is read as -10, so a range of -20 to 20 leaves it there.
    angle = std::max(std::min(WrapAngle(angle), range.clampEnd), range.clampStart);
  }
  Object().SetLocalEuler(angles);
}

}  // namespace OrvixBehaviour
