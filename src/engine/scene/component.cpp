/*
 * Hands enabling and delayed calls to `Lifecycle`. The flag is set before `Reconcile`, which
 * receives only the component.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

void Component::SetEnabled(bool value) {
  enabled = value;
  Lifecycle::Reconcile(*this);
}

void Component::CallLater(std::string method, float seconds) {
  Lifecycle::ScheduleCall(*this, std::move(method), seconds);
}

void Component::CancelCalls(const std::string& method) { Lifecycle::CancelCalls(*this, method); }
