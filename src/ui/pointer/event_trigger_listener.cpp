/*
 * Looks up or adds the listener, so repeated calls reach the same callbacks.
 */
#include "ui/pointer/event_trigger_listener.h"

#include "engine/scene/scene_object.h"

EventTriggerListener& EventTriggerListener::Get(SceneObject& object) {
  return object.GetOrAdd<EventTriggerListener>();
}
