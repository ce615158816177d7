#pragma once

#include <chrono>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/job.h"

using namespace std::chrono_literals;

namespace detail {

template <class T>
struct JobWithResult : Job {
  std::optional<T> result;
};

template <>
struct JobWithResult<void> : Job {};

template <class T>
struct Returns {
  void return_value(T value) {
    job->result = std::move(value);
    job->Finish();
  }

  std::shared_ptr<JobWithResult<T>> job = std::make_shared<JobWithResult<T>>();
};

template <>
struct Returns<void> {
  void return_void() { job->Finish(); }

  std::shared_ptr<JobWithResult<void>> job = std::make_shared<JobWithResult<void>>();
};

}  // namespace detail

/// What a coroutine can `co_await` beside another task: a condition that is looked at once a frame.
struct Wait {
  std::function<bool()> isOver;
  Job::Phase phase = Job::Phase::Update;
  bool isOverAtOnce = false;

  bool await_ready() const { return isOverAtOnce; }
  void await_resume() const {}

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) {
    coroutine.promise().job->SuspendUntil(coroutine, std::move(isOver), phase);
  }
};

/// Game time; at least until the next frame.
[[nodiscard]] Wait Delay(float seconds);
[[nodiscard]] Wait Delay(std::chrono::milliseconds duration);
[[nodiscard]] Wait NextFrame();

/// After this frame is drawn.
[[nodiscard]] Wait EndOfFrame();

/// Does not wait when the condition already holds.
[[nodiscard]] Wait WaitUntil(std::function<bool()> condition);

enum class Lifespan { UntilDestroyed, WhileActive };

/// A coroutine on the frame loop, which runs at once up to its first wait. Await it for its result or its
/// exception, or let it go: then it runs on alone and an exception is logged.
///
/// A member of a component is owned by that component, as is a function whose first parameter is a
/// reference to a component or scene object. It goes on while the owner is hidden and is dropped, with all
/// that await it, when the owner is destroyed. All other parameters must be values, and a lambda with
/// captures must not be a coroutine. Main thread only.
template <class T = void, Lifespan lifespan = Lifespan::UntilDestroyed>
class Task {
 public:
  struct promise_type : detail::Returns<T> {
    promise_type() = default;

    template <class Self, class... Rest>
    promise_type(Self& self, Rest&...) {
      if constexpr (std::is_base_of_v<Referable, Self>) this->job->BindTo(self);
      if constexpr (lifespan == Lifespan::WhileActive) this->job->EndWhenHidden(self);
    }

    Task get_return_object() { return Task(this->job); }
    Wait initial_suspend() { return {.isOverAtOnce = !this->job->IsOrphaned()}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->job->Finish(std::current_exception()); }
  };

  /// No task; only to be assigned to, stopped or asked.
  Task() = default;
  explicit Task(std::shared_ptr<detail::JobWithResult<T>> job) : job(std::move(job)) {}

  /// Ran to its end, or to an exception.
  bool IsDone() const { return job && job->IsDone(); }
  bool IsRunning() const { return job && !job->IsDone() && !job->IsOrphaned(); }

  /// It does not go on from its wait.
  void Stop() const {
    if (job) job->Stop();
  }

  /// Of a task that is done; throws what it threw.
  T Result() const {
    job->ThrowIfFailed();
    if constexpr (!std::is_void_v<T>) return job->result.value();
  }

  bool await_ready() const { return IsDone(); }
  T await_resume() const { return Result(); }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) const {
    coroutine.promise().job->SuspendFor(coroutine, *job);
  }

 private:
  std::shared_ptr<detail::JobWithResult<T>> job;
};

/// A task of a component that also ends when the component's object is deactivated, and does not begin
/// while it is.
using Routine = Task<void, Lifespan::WhileActive>;

/// A result that some callback will deliver. Copies share it; when the last copy goes without one, the
/// tasks that wait for it are dropped.
template <class T = void>
class Completion {
 public:
  [[nodiscard]] Task<T> Result() const { return Task<T>(source->job); }
  bool IsDone() const { return source->job->IsDone(); }

  /// The waiting tasks go on inside this call. Only the first result counts: false for any later one.
  template <class... Value>
  bool Complete(Value&&... value) const {
    const auto job = source->job;
    if (job->IsDone()) return false;
    if constexpr (!std::is_void_v<T>) job->result.emplace(std::forward<Value>(value)...);
    job->Finish();
    job->ResumeAwaiters();
    return true;
  }

 private:
  struct Source {
    ~Source() { job->Stop(); }

    std::shared_ptr<detail::JobWithResult<T>> job = std::make_shared<detail::JobWithResult<T>>();
  };

  std::shared_ptr<Source> source = std::make_shared<Source>();
};
