#include "engine/canvas/events/event_trigger.h"

Event<const PointerEvent&>& EventTrigger::On(Kind kind) { return entries[kind]; }

void EventTrigger::Raise(Kind kind, const PointerEvent& event) const {
  if (const auto entry = entries.find(kind); entry != entries.end()) entry->second.Raise(event);
}
