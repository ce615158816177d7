#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/bridge/java.h"

/// A plug-in's own thread, which makes its calls in order. Each counts as under way until it has been made.
class CallbackThread {
 public:
  CallbackThread() = default;

  /// Drops the calls that have not begun, and waits for the one that has.
  ~CallbackThread();

  void Post(std::function<void()> call);

 private:
  struct Errand {
    std::function<void()> call;
    Java::PendingCall underWay;
  };

  void Work();

  std::mutex lock;
  std::condition_variable changed;
  std::deque<Errand> errands;
  bool isStopping = false;
  std::thread thread{&CallbackThread::Work, this};
};
