#pragma once

#include <string>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "foundation/wake_order.h"

namespace Orvix::DragRaycast {

struct IDragRaycastReceiver {
  virtual ~IDragRaycastReceiver() = default;

  /// Empty accepts every icon.
  virtual std::string GetReceiveTag() const = 0;
  virtual void OnHitRayCast(const CastHit& hit) = 0;
};

/// Beside a collider: hears of icons that are dragged over it or dropped on it.
class DragRaycastReceiver : public Component, public IDragRaycastReceiver {
 public:
  std::string receiveTag;
  Event<> onRaycastHit;
  /// `hitKeepDuration` seconds after the last hit.
  Event<> onRaycastExit;
  bool isRaycastHit = false;
  float hitKeepDuration = 0.1f;

  std::string GetReceiveTag() const override { return receiveTag; }
  void OnHitRayCast(const CastHit&) override;

 protected:
  void OnWake() override { _hitKeepDuration = 0; }
  void OnUpdate() override;

 private:
  /// Of the current hit.
  float _hitKeepDuration = 0.1f;
};

/// A place for a scene to hook in; it does nothing, and nothing sets `Instance`.
class DragRaycastManager : public Component {
 public:
  static inline Ref<DragRaycastManager> Instance;

  void OnRaycastHit(const CastHit&) {}

 protected:
  int WakeOrder() const override { return WakeOrders::early; }
};

}  // namespace Orvix::DragRaycast
