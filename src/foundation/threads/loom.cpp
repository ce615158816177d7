#include "foundation/threads/loom.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/forever.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/tools/timer.h"

namespace Quillmere {
namespace {

using DelayedQueueItem = Loom::DelayedQueueItem;

// Outside the component, so that no thread ever touches a dispatcher that is going away. Actions are run and
// destroyed outside the lock, because either may queue more.
class Queue {
 public:
  void Open() {
    const std::lock_guard guard(lock);
    isOpen = true;
  }

  void Close() {
    std::vector<DelayedQueueItem> dropped;
    const std::lock_guard guard(lock);
    isOpen = false;
    dropped.swap(items);
  }

  void Add(DelayedQueueItem item) {
    const std::lock_guard guard(lock);
    if (isOpen) items.push_back(std::move(item));
  }

  std::vector<DelayedQueueItem> TakeDue() {
    const double now = Clock::Now() + Deadline::slack;
    std::vector<DelayedQueueItem> all, due;
    const std::lock_guard guard(lock);
    all.swap(items);
    for (auto& item : all) (item.time <= now ? due : items).push_back(std::move(item));
    return due;
  }

 private:
  std::mutex lock;
  bool isOpen = false;
  std::vector<DelayedQueueItem> items;
};

struct Shared {
  Queue _actions;
  Queue _delayed;
};

const std::thread::id mainThread = std::this_thread::get_id();
bool initialized = false;

void RunAll(const std::vector<DelayedQueueItem>& items) {
  for (const auto& item : items) Errors::Guard({"a queued action"}, item.action);
}

void RunAction(const Loom::Action& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  } catch (...) {
    // Anything else escaping a thread of its own would end the process.
    Log::Error("A pooled action threw something that is not an exception.");
  }
}

// At most `maxThreads` threads, made as they are first needed and kept for the next action. Its end, as the
// process exits, waits for every action handed to it, so that no thread outlives `main`; when a pooled action
// is what exits, it waits for all the others.
class ThreadPool {
 public:
  ThreadPool() = default;
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  ~ThreadPool() {
    const std::thread::id self = std::this_thread::get_id();
    const auto isSelf = [self](const std::thread& worker) { return worker.get_id() == self; };
    {
      const std::lock_guard guard(lock);
      stopping = true;
      // An action that ends the process never gives its thread back, and no thread can wait for itself.
      if (std::ranges::any_of(workers, isSelf)) {
        --numThreads;
        threadEnded.notify_all();
      }
    }
    wake.notify_all();
    for (auto& worker : workers) isSelf(worker) ? worker.detach() : worker.join();
  }

  void Run(Loom::Action action) {
    std::unique_lock guard(lock);
    threadEnded.wait(guard, [this] { return numThreads < Loom::maxThreads; });
    ++numThreads;
    waiting.push_back(std::move(action));
    // While it ends, the threads it has take what pooled actions still hand it.
    if (std::ssize(workers) < numThreads && !stopping) {
      workers.emplace_back([this] { Work(); });
    } else {
      wake.notify_one();
    }
  }

 private:
  void Work() {
    std::unique_lock guard(lock);
    for (;;) {
      wake.wait(guard, [this] { return stopping || !waiting.empty(); });
      if (waiting.empty()) return;
      Loom::Action action = std::move(waiting.front());
      waiting.pop_front();
      guard.unlock();
      RunAction(action);
      action = nullptr;
      guard.lock();
      --numThreads;
      threadEnded.notify_one();
    }
  }

  std::mutex lock;
  std::condition_variable wake, threadEnded;
  std::deque<Loom::Action> waiting;
  /// Actions handed over and not yet ended.
  int numThreads = 0;
  bool stopping = false;
  std::vector<std::thread> workers;
};

ThreadPool& Pool() {
  static ThreadPool pool;
  return pool;
}

}  // namespace

Ref<Loom> Loom::Current() {
  Initialize();
  return _current;
}

void Loom::Initialize() {
  if (std::this_thread::get_id() != mainThread || initialized) return;
  SceneObject& object = SceneObject::Create("Loom");
  object.KeepAcrossScenes();
  object.Add<Loom>();
}

void Loom::QueueOnMainThread(Action action, float time) {
  Initialize();
  Shared& shared = Forever<Shared>();
  time = OrvixUtils::TimeOrZero(time);
  if (time == 0) return shared._actions.Add({0, std::move(action)});
  shared._delayed.Add({Clock::Now() + time, std::move(action)});
}

void Loom::RunAsync(Action action) {
  Initialize();
  Pool().Run(std::move(action));
}

void Loom::OnWake() {
  _current = this;
  initialized = true;
  Forever<Shared>()._actions.Open();
  Forever<Shared>()._delayed.Open();
}

void Loom::OnUpdate() {
  if (_current != this) return;
  const auto _currentActions = Forever<Shared>()._actions.TakeDue();
  RunAll(_currentActions);
  const auto _currentDelayed = Forever<Shared>()._delayed.TakeDue();
  RunAll(_currentDelayed);
}

void Loom::OnDisable() {
  if (_current != this) return;
  _current = nullptr;
  Forever<Shared>()._actions.Close();
  Forever<Shared>()._delayed.Close();
}

}  // namespace Quillmere
