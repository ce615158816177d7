#include "foundation/threads/loom.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/forever.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Quillmere {
namespace {

struct DelayedQueueItem {
  double time;
  Loom::Action action;
};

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

  void RunDue() {
    for (const auto& item : TakeDue()) Errors::Guard({"a queued action"}, item.action);
  }

 private:
  std::vector<DelayedQueueItem> TakeDue() {
    const double now = Clock::Now() + Deadline::slack;
    std::vector<DelayedQueueItem> all, due;
    const std::lock_guard guard(lock);
    all.swap(items);
    for (auto& item : all) (item.time <= now ? due : items).push_back(std::move(item));
    return due;
  }

  std::mutex lock;
  bool isOpen = false;
  std::vector<DelayedQueueItem> items;
};

struct Shared {
  Queue actions;
  Queue delayed;

  std::mutex threadsLock;
  std::condition_variable threadEnded;
  int numThreads = 0;
};

const std::thread::id mainThread = std::this_thread::get_id();
bool initialized = false;

void RunAction(const Loom::Action& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  Shared& shared = Forever<Shared>();
  const std::lock_guard guard(shared.threadsLock);
  --shared.numThreads;
  shared.threadEnded.notify_one();
}

}  // namespace

Ref<Loom> Loom::Current() {
  Initialize();
  return Instance;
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
  if (time == 0) return shared.actions.Add({0, std::move(action)});
  shared.delayed.Add({Clock::Now() + time, std::move(action)});
}

void Loom::RunAsync(Action action) {
  Initialize();
  Shared& shared = Forever<Shared>();
  std::unique_lock guard(shared.threadsLock);
  shared.threadEnded.wait(guard, [&] { return shared.numThreads < maxThreads; });
  std::thread(RunAction, std::move(action)).detach();
  ++shared.numThreads;
}

void Loom::OnWake() {
  Instance = this;
  initialized = true;
  Forever<Shared>().actions.Open();
  Forever<Shared>().delayed.Open();
}

void Loom::OnUpdate() {
  if (Instance != this) return;
  Forever<Shared>().actions.RunDue();
  Forever<Shared>().delayed.RunDue();
}

void Loom::OnDisable() {
  if (Instance != this) return;
  Instance = nullptr;
  Forever<Shared>().actions.Close();
  Forever<Shared>().delayed.Close();
}

}  // namespace Quillmere
