/*
 * Moves an icon with the pointer and casts a ray through it while it is dragged and once at the
 * drop.
 */
#include "ui/pointer/ui_drag_raycast.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Orvix::DragRaycast {

void UIDragRaycast::OnRaycastHit(const CastHit& hit) {
  const auto receiver = hit.collider->Object().Get<IDragRaycastReceiver>();
  if (!receiver) return;
  const std::string tag = receiver->GetReceiveTag();
  // With no `emitTags`, just the receivers with an empty tag are told.
  if (tag.empty() || std::ranges::count(emitTags, tag) > 0) receiver->OnHitRayCast(hit);
}

void UIDragRaycast::OnDrag(const PointerEvent& event) {
  isDragging = true;
  mIcon->SetPosition({event.position + offset, 0});
}

void UIDragRaycast::OnEndDrag(const PointerEvent& event) {
  // Moves the icon to the drop point but sets `isDragging` again, so that is cleared afterwards.
  // The icon goes home last, because the cast aims through its position.
  OnDrag(event);
  isDragging = false;
  Cast();
  if (mIcon) mIcon->SetLocalPosition({});
}

void UIDragRaycast::OnWake() {
  if (!mIcon) mIcon = Object().AddChild("icon");
}

void UIDragRaycast::OnUpdate() {
  if (isDragging) Cast();
}

void UIDragRaycast::Cast() {
  const auto camera = Camera::Main();
  if (!camera) return;
  // The offset shifts the aim too: a pointer at (100, 100) with offset (0, 50) tests (100, 150).
  const auto hits = Physics::CastRay(camera->RayThrough(mIcon->Position()));
  if (hits.empty()) return;
  _lastRaycastHit = hits.front();
  OnRaycastHit(_lastRaycastHit);
}

}  // namespace Orvix::DragRaycast
