#pragma once

#include <functional>
#include <stdexcept>

#include "engine/async/task.h"

/// Steps frames until the condition holds, giving the sockets their time between frames. False when it
/// still fails after twenty seconds of game time.
bool RunOnlineUntil(const std::function<bool()>& condition);

/// The result of a task that waits for the network; throws what it throws.
template <class T>
T Await(Task<T> task) {
  if (!RunOnlineUntil([&] { return task.IsDone(); })) throw std::logic_error("the task did not end");
  return task.Result();
}
