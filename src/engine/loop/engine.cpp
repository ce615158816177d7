#include "engine/loop/engine.h"

#include "engine/async/job.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/layout/layout.h"
#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/tween/timeline.h"

namespace Engine {
namespace {

void ClearAway() {
  Lifecycle::RunDestructions();
  // A dropped coroutine's locals may still look at their owner.
  Job::DropOrphans();
  Lifecycle::FreeDestroyed();
}

}  // namespace

void Step(double seconds, const std::function<void()>& draw) {
  Clock::Advance(seconds);
  Scenes::RunPendingLoad();

  Input::BeginFrame();
  Canvases::FitToScreen();
  EventSystem::ProcessInput();

  Physics::Advance(Clock::Delta());

  Lifecycle::RunStarts();
  Lifecycle::RunUpdates();

  Lifecycle::RunDelayedCalls();
  Job::RunWaiting(Job::Phase::Update);
  Timeline::AdvanceAll(Clock::Delta());

  // Again, so that nothing made in this frame is drawn or moved by physics before it has started.
  Lifecycle::RunStarts();
  Lifecycle::RunLateUpdates();
  Layout::RebuildAll();

  if (draw) draw();

  Job::RunWaiting(Job::Phase::EndOfFrame);
  ClearAway();
  Errors::ThrowIfFatal();
}

void Shutdown() {
  Lifecycle::RunQuit();
  for (const SceneObject* root :
       {&Lifecycle::SceneRoot(), &Lifecycle::KeptRoot(), &Lifecycle::TemplateRoot()}) {
    for (const auto& object : root->Children()) {
      if (object) object->DestroyNow();
    }
  }
  ClearAway();
}

void SetPaused(bool paused) {
  static bool isPaused = false;
  if (std::exchange(isPaused, paused) != paused) Lifecycle::RunPause(paused);
}

}  // namespace Engine
