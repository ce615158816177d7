#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "foundation/events/global_event.h"

namespace OrvixEvents {

/// While enabled, passes a global event without arguments on to `events`.
class GlobalEventListener : public Component {
 public:
  std::string EVENT_NAME = "DefaultEvent";
  Event<> events;

 protected:
  void OnEnable() override {
    GlobalEvent::AddListener(EVENT_NAME, this, &GlobalEventListener::OnMessageReceive);
  }
  void OnDisable() override {
    GlobalEvent::RemoveListener(EVENT_NAME, this, &GlobalEventListener::OnMessageReceive);
  }

 private:
  void OnMessageReceive() { events.Raise(); }
};

}  // namespace OrvixEvents
