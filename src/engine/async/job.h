#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

class Component;

/// What stands behind a task, a routine or a completion. For the engine's own use.
class Job : public std::enable_shared_from_this<Job> {
 public:
  /// The point of the frame at which a wait is looked at.
  enum class Phase { Update, EndOfFrame };

  Job() = default;
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  /// Reports an error that nobody awaited.
  virtual ~Job();

  /// Resumes the waiting coroutines whose time has come.
  static void RunWaiting(Phase phase);

  /// Frees the coroutines that can never go on.
  static void DropOrphans();

  static int WaitingCount();

  void BindTo(const Referable& boundOwner);
  void EndWhenHidden(const Component& component);

  bool IsDone() const { return state == State::Done; }

  /// Stopped, without its owner, or waiting for a job that is.
  bool IsOrphaned() const;

  /// The job ends where it next waits, and so do all that await it.
  void Stop() { stopped = true; }

  void SuspendUntil(std::coroutine_handle<> coroutine, std::function<bool()> condition, Phase phase);
  void SuspendFor(std::coroutine_handle<> coroutine, Job& other);

  void Finish(std::exception_ptr failure = nullptr);
  void ResumeAwaiters();
  void ThrowIfFailed();

 private:
  enum class State { Running, Waiting, Done };

  void Suspend(std::coroutine_handle<> coroutine);
  void Resume();
  void Poll();

  State state = State::Running;
  bool stopped = false;
  bool listed = false;
  std::coroutine_handle<> frame;

  Owner owner;
  const std::type_info* ownerType = nullptr;
  const Component* routineOwner = nullptr;
  int routineEpoch = 0;

  std::function<bool()> isReady;
  Phase readyPhase = Phase::Update;
  std::shared_ptr<Job> awaited;
  std::vector<std::weak_ptr<Job>> awaiters;

  std::exception_ptr error;
  bool errorSeen = false;
};
