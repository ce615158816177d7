#include "engine/async/background.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Background {
namespace {

/// What the thread shares with those who hand it work. The thread holds it too, so that it may outlive
/// the process's statics.
struct Shared {
  std::mutex lock;
  std::condition_variable changed;
  std::deque<std::shared_ptr<Handover>> waiting;
  /// Those waiting and the one under way.
  int count = 0;
  bool stopping = false;
};

/// One thread, made at the first piece of work. As the process exits, nothing waits for it: a piece under
/// way may be one that a server made costly, and no result is wanted any more. The piece is left to end on
/// its own, or with the process.
class Worker {
 public:
  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  ~Worker() {
    {
      const std::lock_guard guard(shared->lock);
      shared->stopping = true;
      shared->waiting.clear();
    }
    shared->changed.notify_all();
    if (thread.joinable()) thread.detach();
  }

  void Hand(std::shared_ptr<Handover> handover) {
    {
      const std::lock_guard guard(shared->lock);
      if (shared->stopping) return;
      shared->waiting.push_back(std::move(handover));
      ++shared->count;
      if (!thread.joinable()) thread = std::thread(Work, shared);
    }
    shared->changed.notify_all();
  }

  int Count() {
    const std::lock_guard guard(shared->lock);
    return shared->count;
  }

  void WaitForAll(double seconds) {
    std::unique_lock guard(shared->lock);
    shared->changed.wait_for(guard, std::chrono::duration<double>(seconds),
                             [this] { return shared->count == 0; });
  }

 private:
  static void Work(const std::shared_ptr<Shared> shared) {
    std::unique_lock guard(shared->lock);
    for (;;) {
      shared->changed.wait(guard, [&] { return shared->stopping || !shared->waiting.empty(); });
      if (shared->stopping) return;
      const auto handover = std::move(shared->waiting.front());
      shared->waiting.pop_front();
      guard.unlock();
      try {
        handover->work();
      } catch (...) {
        handover->failure = std::current_exception();
      }
      handover->work = nullptr;
      handover->done.store(true, std::memory_order_release);
      guard.lock();
      --shared->count;
      shared->changed.notify_all();
    }
  }

  const std::shared_ptr<Shared> shared = std::make_shared<Shared>();
  std::thread thread;
};

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

}  // namespace

void Hand(std::shared_ptr<Handover> handover) { TheWorker().Hand(std::move(handover)); }

int Count() { return TheWorker().Count(); }

void WaitForAll(double seconds) { TheWorker().WaitForAll(seconds); }

}  // namespace Background
