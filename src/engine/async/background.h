#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/task.h"

/// Work that would hold up a frame, such as decoding a picture from the network, done in the order handed
/// over on a thread of the engine's own. That thread touches nothing of the scene; the work must not either.
/// As the process exits, nothing waits for that thread: the piece under way is abandoned and the rest
/// dropped.
namespace Background {

/// What a piece of work shares with the task that waits for it.
struct Handover {
  std::function<void()> work;
  std::atomic<bool> done = false;
  std::exception_ptr failure;
};

/// Queues the work. Any thread.
void Hand(std::shared_ptr<Handover> handover);

/// Pieces handed over and not yet done. Any thread.
int Count();

/// Until every piece handed over is done, but no longer than `seconds`. For a driver of a simulated clock.
void WaitForAll(double seconds);

/// The task ends in the first frame after the work has; it throws what the work threw. Stopping the task
/// only drops the result. Main thread only.
template <class T>
Task<T> Run(std::function<T()> work) {
  auto result = std::make_shared<std::optional<T>>();
  auto handover = std::make_shared<Handover>();
  handover->work = [work = std::move(work), result] { result->emplace(work()); };
  Hand(handover);
  co_await Wait{[handover] { return handover->done.load(std::memory_order_acquire); }};
  if (handover->failure) std::rethrow_exception(handover->failure);
  co_return std::move(**result);
}

}  // namespace Background
