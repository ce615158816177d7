#include "standin/ad_plugin/callback_thread.h"

#include "engine/core/log.h"

CallbackThread::~CallbackThread() {
  {
    const std::lock_guard guard(lock);
    isStopping = true;
  }
  changed.notify_one();
  thread.join();
}

void CallbackThread::Post(std::function<void()> call) {
  const std::lock_guard guard(lock);
  errands.push_back({std::move(call), Java::BeginCall()});
  changed.notify_one();
}

void CallbackThread::Work() {
  for (;;) {
    std::unique_lock guard(lock);
    changed.wait(guard, [this] { return isStopping || !errands.empty(); });
    if (isStopping) return;
    const Errand errand = std::move(errands.front());
    errands.pop_front();
    guard.unlock();
    try {
      errand.call();
    } catch (const std::exception& error) {
      Log::Error("The plug-in's listener failed: {}", error.what());
    }
  }
}
