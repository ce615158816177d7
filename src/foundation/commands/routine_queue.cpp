/*
 * Drives the commands from one coroutine, which asks for a wait, awaits it and asks again until no
 * step is left. The next step and the current command live in `progress` rather than in the
 * coroutine, so a pause can stop it and a resume can start a fresh one from the same place.
 */
#include "foundation/commands/routine_queue.h"

#include "engine/core/clock.h"
#include "engine/core/errors.h"

namespace {

Task<> CompleteAfter(RoutineQueue&, std::shared_ptr<RoutineQueue::CheckCommand> command, float seconds) {
  co_await Delay(seconds);
  command->Complete();
}

}  // namespace

void RoutineQueue::CheckCommand::DoAction() {
  if (!action || !Errors::Guard({"a command", &typeid(RoutineQueue)}, [this] { action(shared_from_this()); }))
    Complete();
}

void RoutineQueue::CheckCommand::DelayComplete(float time) {
  CompleteAfter(*windowQueue, shared_from_this(), time);
}

RoutineQueue& RoutineQueue::Push(Action act) {
  actionList->push_back(std::make_shared<CheckCommand>(std::move(act), *this));
  return *this;
}

RoutineQueue& RoutineQueue::Push(const std::vector<Action>& acts) {
  for (const Action& act : acts) Push(act);
  return *this;
}

RoutineQueue& RoutineQueue::DoCommand() {
  if (progress->running) return *this;
  // Forgetting the last command matters after a pause: a break it had asked for would otherwise
  // clear the queue at the first step.
  progress->next = Step::NextCommand;
  progress->command = nullptr;
  Resume();
  return *this;
}

void RoutineQueue::Stop() {
  Clear();
  Pause();
}

void RoutineQueue::Pause() {
  progress->running = false;
  ++progress->pauses;
  curRoutine->Stop();
}

void RoutineQueue::Resume() {
  if (!progress->running) curRoutine = Run();
}

void RoutineQueue::OnDisable() {
  if (!Object().IsActiveInHierarchy()) Pause();
}

Routine RoutineQueue::Run() {
  progress->running = true;
  // The first command runs before `curRoutine` is set, so only the count tells of a pause from there.
  for (const int pauses = progress->pauses; progress->next != Step::Done;) {
    co_await TakeStep();
    // A pause and resume within one command leave `running` true for a newer run, so this one must
    // end without clearing it.
    if (progress->pauses != pauses) co_return;
  }
  progress->running = false;
}

Wait RoutineQueue::TakeStep() {
  if (progress->next == Step::EndOfFrame) {
    progress->next = Step::NextCommand;
    return EndOfFrame();
  }
  // A break takes effect here, after the command's wait, so it also drops commands pushed in the
  // meantime.
  if (progress->command && progress->command->isBreak) Clear();
  if (actionList->empty()) {
    progress->next = Step::Done;
    return {.isOverAtOnce = true};
  }
  const auto command = progress->command = std::move(actionList->front());
  actionList->pop_front();
  progress->next = Step::EndOfFrame;
  command->DoAction();
  return {[command, nextFrame = Deadline(0)] { return nextFrame.HasPassed() && command->isComplete; }};
}
