#include "engine/async/background.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Background {
namespace {

/// One thread, made at the first piece of work. Its end, as the process exits, waits for the piece under way.
class Worker {
 public:
  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  ~Worker() {
    {
      const std::lock_guard guard(lock);
      stopping = true;
      waiting.clear();
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
  }

  void Hand(std::shared_ptr<Handover> handover) {
    {
      const std::lock_guard guard(lock);
      if (stopping) return;
      waiting.push_back(std::move(handover));
      ++count;
      if (!thread.joinable()) thread = std::thread([this] { Work(); });
    }
    changed.notify_all();
  }

  int Count() {
    const std::lock_guard guard(lock);
    return count;
  }

  void WaitForAll(double seconds) {
    std::unique_lock guard(lock);
    changed.wait_for(guard, std::chrono::duration<double>(seconds), [this] { return count == 0; });
  }

 private:
  void Work() {
    std::unique_lock guard(lock);
    for (;;) {
      changed.wait(guard, [this] { return stopping || !waiting.empty(); });
      if (stopping) return;
      const auto handover = std::move(waiting.front());
      waiting.pop_front();
      guard.unlock();
      try {
        handover->work();
      } catch (...) {
        handover->failure = std::current_exception();
      }
      handover->work = nullptr;
      handover->done.store(true, std::memory_order_release);
      guard.lock();
      --count;
      changed.notify_all();
    }
  }

  std::mutex lock;
  std::condition_variable changed;
  std::deque<std::shared_ptr<Handover>> waiting;
  /// Those waiting and the one under way.
  int count = 0;
  bool stopping = false;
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
