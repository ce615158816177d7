#pragma once

#include <deque>

#include "engine/async/task.h"
#include "engine/scene/transient.h"
#include "foundation/singleton/singleton_component.h"

/// Runs commands strictly one after another. Each starts at the end of the frame in which the one before it
/// was found complete.
class RoutineQueue : public OrvixUtils::SingletonComponent<RoutineQueue> {
 public:
  class CheckCommand;

  /// Holds the queue until it completes its command, for which it may keep the pointer. One that is empty, or
  /// throws, counts as complete.
  using Action = std::function<void(std::shared_ptr<CheckCommand>)>;

  class CheckCommand : public std::enable_shared_from_this<CheckCommand> {
   public:
    CheckCommand(Action action, RoutineQueue& windowGroup)
        : windowQueue(windowGroup), action(std::move(action)) {}

    void DoAction();
    void Complete() { isComplete = true; }
    void DelayComplete(float time);

    /// Completes, and drops the rest of the queue.
    void Break() { isComplete = isBreak = true; }

    /// `routine` takes the queue first, which makes it a routine of that component.
    Routine StartRoutine(auto routine, auto... arguments) const {
      return routine(*windowQueue, std::move(arguments)...);
    }

    Ref<RoutineQueue> windowQueue;
    bool isComplete = false;
    bool isBreak = false;

   private:
    Action action;
  };

  static Ref<RoutineQueue> Global() { return Instance(); }

  /// The queue on the component's object, added when there is none.
  static RoutineQueue& Get(Component& component) { return component.Object().GetOrAdd<RoutineQueue>(); }

  RoutineQueue& Push(Action act);
  RoutineQueue& Push(const std::vector<Action>& acts);

  /// Runs until the queue is found empty; a later `Push` does not start it again. Does nothing while running.
  RoutineQueue& DoCommand();

  /// A running command is not affected.
  void Clear() { actionList->clear(); }
  void Stop();
  void Pause();

  /// Goes on without awaiting the command that was under way.
  void Resume();

 protected:
  void OnDisable() override;

 private:
  enum class Step { Done, NextCommand, EndOfFrame };

  struct Progress {
    Step next = Step::Done;
    std::shared_ptr<CheckCommand> command;
    bool running = false;
    int pauses = 0;
  };

  Routine Run();
  Wait TakeStep();

  Transient<std::deque<std::shared_ptr<CheckCommand>>> actionList;
  Transient<Progress> progress;
  Transient<Routine> curRoutine;
};
