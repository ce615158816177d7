#pragma once

#include <functional>

#include "foundation/singleton/component_singleton.h"

namespace Quillmere {

/// Runs on the main thread, in its update, what other threads queue. An action that throws is logged and
/// the others still run.
class Loom : public ComponentSingleton<Loom> {
 public:
  using Action = std::function<void()>;

  /// An action and the game time in seconds at which it becomes due.
  struct DelayedQueueItem {
    double time;
    Action action;
  };

  static constexpr int maxThreads = 8;

  /// Makes the dispatcher, once in the process, unless a scene has. Main thread only, and before any other
  /// thread queues.
  static void StartUp() { Initialize(); }

  /// After `StartUp`. Empty once the dispatcher has been disabled or destroyed. Main thread only.
  static Ref<Loom> Current();

  /// Runs the action in the next update, in queue order; or, after that update's immediate actions, once
  /// `time` seconds of game time have passed; a time that is no number counts as 0. Dropped when there is no
  /// dispatcher. Any thread.
  static void QueueOnMainThread(Action action, float time = 0);

  /// Runs the action on one of at most `maxThreads` threads, first waiting while all are busy. The threads
  /// end as the process exits, once every action handed over has run: an action that never ends holds the
  /// exit for good. An action may itself end the process with `std::exit`, which then waits for the others.
  /// Any thread.
  static void RunAsync(Action action);

 protected:
  void OnWake() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  static void Initialize();

  static inline Ref<Loom> _current;
};

}  // namespace Quillmere
