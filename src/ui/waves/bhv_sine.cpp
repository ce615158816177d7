/*
 * Applies the wave of SineBase to one axis of the object's transform, and lets a group set up its
 * children as a row of such waves. AfterInit reads the present value as the centre;
 * UpdateFromPhase then writes centre plus output each time the phase moves. Axis, Driven and
 * SetDriven turn the movement into the property and the component concerned.
 */
#include "ui/waves/bhv_sine.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace OrvixBehaviour {

namespace {

/// Into [-90, 90]: a pitch beyond that would read back with the other two angles flipped.
float FoldPitch(float angle) {
  angle = std::fmod(angle, 180);
  // 100 becomes -80, and -100 becomes 80.
  if (angle > 90) return angle - 180;
  return angle < -90 ? angle + 180 : angle;
}

}  // namespace

void BhvSine::SetMovement(Movement next) {
  movement = next;
  // The phase runs on; only the centre is taken anew, from where the object is now.
  AfterInit();
}

void BhvSine::AfterInit() {
  if (movement < Movement::horizontal || movement > Movement::value) {
    Log::Error("Invalid sin movement type");
  } else {
    // `value` has to be caught here, as the table in Axis has no entry for it.
    initialValue = movement == Movement::value ? 0 : Driven()[Axis()];
  }
  lastKnownValue = initialValue;
  lastKnownValue2 = initialValue2;
}

void BhvSine::UpdateFromPhase(float output) {
  if (movement < Movement::horizontal || movement >= Movement::value) return;
  Vec3 driven = Driven();
  // With centre 10 and 12 last written, an object found at 15 was moved by 3, so the centre
  // becomes 13. A scale set from elsewhere is overwritten instead.
  if (!IsScale()) initialValue += driven[Axis()] - lastKnownValue;
  const float swung = initialValue + output;
  driven[Axis()] = movement == Movement::eulerX ? FoldPitch(swung) : swung;
  // `scale` puts the same number on all three axes, around the x scale that Axis picked.
  SetDriven(movement == Movement::scale ? Vec3(swung) : driven);
  // Read back, not copied from swung, so that a folded pitch is not taken for a move by another
  // hand.
  lastKnownValue = Driven()[Axis()];
}

int BhvSine::Axis() const {
  // One entry for each movement before `value`, in the order of the enum; the range checks here
  // lean on that order too.
  constexpr int axes[] = {0, 1, 2, 0, 0, 1, 2, 0, 1, 2};
  return axes[static_cast<int>(movement)];
}

Vec3 BhvSine::Driven() const {
  if (movement <= Movement::depth) return Object().LocalPosition();
  return IsScale() ? Object().LocalScale() : Object().LocalEuler();
}

void BhvSine::SetDriven(Vec3 driven) {
  if (movement <= Movement::depth) return Object().SetLocalPosition(driven);
  IsScale() ? Object().SetLocalScale(driven) : Object().SetLocalEuler(driven);
}

void BhvSineGroup::Init() {
  for (int i = 0; i < Object().ChildCount(); ++i) {
    BhvSine& sine = GetBhvSine(Object().Child(i));
    sine.period = period;
    sine.periodOffset = periodOffset + intervalTime * i;
    sine.wave = wave;
    sine.movement = movement;
    sine.SetMagnitude(magnitude);
    // Last, since it reads the fields set above. With intervalTime 0.5 and period 4, the third
    // child starts 1 s, a quarter cycle, ahead of the first.
    sine.Init();
  }
}

BhvSine& BhvSineGroup::GetBhvSine(SceneObject& child) { return child.GetOrAdd<BhvSine>(); }

}  // namespace OrvixBehaviour
