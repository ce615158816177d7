/*
 * Raises the hit event for every cast that lands, and one exit event once the hits cease: each hit
 * restarts the countdown that the update runs down.
 */
#include "ui/pointer/drag_raycast_receiver.h"

#include "engine/core/clock.h"

namespace Orvix::DragRaycast {

void DragRaycastReceiver::OnHitRayCast(const CastHit&) {
  onRaycastHit.Raise();
  isRaycastHit = true;
  _hitKeepDuration = hitKeepDuration;
}

void DragRaycastReceiver::OnUpdate() {
  if (!isRaycastHit) return;
  _hitKeepDuration -= Clock::Delta();
  if (_hitKeepDuration > 0) return;
  isRaycastHit = false;
  onRaycastExit.Raise();
}

}  // namespace Orvix::DragRaycast
