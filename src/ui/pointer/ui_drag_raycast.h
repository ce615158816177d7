#pragma once

#include "engine/canvas/events/handlers.h"
#include "ui/pointer/drag_raycast_receiver.h"

namespace Orvix::DragRaycast {

/// Lets an icon be dragged over the world, and tells the receiver behind it in each frame and at the drop.
class UIDragRaycast : public Component, public DragHandler {
 public:
  /// An empty child is made when it is unset.
  Ref<SceneObject> mIcon;
  /// From the pointer to the icon, in pixels.
  Vec2 offset;
  bool isDragging = false;
  /// The tags of the receivers that it may hit.
  std::vector<std::string> emitTags;
  /// The nearest hit of the last cast that hit anything.
  CastHit _lastRaycastHit;

  void OnRaycastHit(const CastHit& hit);
  void OnRaycastHitCancel() {}

  void OnBeginDrag(const PointerEvent&) override { isDragging = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  void Cast();
};

}  // namespace Orvix::DragRaycast
