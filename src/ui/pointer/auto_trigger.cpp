/*
 * Shares the set of flags with a routine, so the wipe has a valid set even if the trigger is
 * destroyed first.
 */
#include "ui/pointer/auto_trigger.h"

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"

namespace {

Routine WipeAtEndOfFrame(Component& /*runner*/, std::shared_ptr<std::set<std::string>> names) {
  co_await EndOfFrame();
  names->clear();
}

}  // namespace

AutoTrigger::AutoTrigger(SceneObject& object) { WipeAtEndOfFrame(*object.Get<Component>(), _boolCaches); }
