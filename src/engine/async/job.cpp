#include "engine/async/job.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/forever.h"
#include "engine/scene/scene_object.h"

namespace {

/// Every coroutine that has waited and not ended, oldest first.
struct Listed {
  std::vector<std::shared_ptr<Job>> jobs;
};

}  // namespace

Job::~Job() {
  if (error && !errorSeen) Errors::Report(error, {"a task", ownerType});
}

void Job::RunWaiting(Phase phase) {
  const auto& jobs = Forever<Listed>().jobs;
  // By index, because a resumed job may start others.
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    Job& job = *jobs[i];
    if (job.state == State::Waiting && job.isReady && job.readyPhase == phase) job.Poll();
  }
}

void Job::DropOrphans() {
  auto& jobs = Forever<Listed>().jobs;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    Job& job = *jobs[i];
    if (job.state != State::Waiting || !job.IsOrphaned()) continue;
    job.stopped = true;
    job.isReady = nullptr;
    std::exchange(job.frame, nullptr).destroy();
  }
  std::erase_if(jobs, [](const auto& job) { return !job->frame; });
}

int Job::WaitingCount() { return static_cast<int>(Forever<Listed>().jobs.size()); }

void Job::BindTo(const Referable& boundOwner) {
  owner = boundOwner;
  ownerType = &typeid(boundOwner);
}

void Job::EndWhenHidden(const Component& component) {
  routineOwner = &component;
  routineEpoch = component.RoutineEpoch();
  stopped = !component.Object().IsActiveInHierarchy();
}

bool Job::IsOrphaned() const {
  if (IsDone()) return false;
  // `routineOwner` is the owner, so it is safe to read once the owner is known to live.
  return stopped || owner.IsGone() || (routineOwner && routineOwner->RoutineEpoch() != routineEpoch) ||
         (awaited && awaited->IsOrphaned());
}

void Job::SuspendUntil(std::coroutine_handle<> coroutine, std::function<bool()> condition, Phase phase) {
  isReady = std::move(condition);
  readyPhase = phase;
  Suspend(coroutine);
}

void Job::SuspendFor(std::coroutine_handle<> coroutine, Job& other) {
  awaited = other.shared_from_this();
  other.awaiters.push_back(weak_from_this());
  Suspend(coroutine);
}

void Job::Finish(std::exception_ptr failure) {
  state = State::Done;
  frame = nullptr;
  error = std::move(failure);
}

void Job::ResumeAwaiters() {
  for (const auto& awaiter : std::exchange(awaiters, {})) {
    if (const auto job = awaiter.lock(); job && !job->IsOrphaned()) job->Resume();
  }
}

void Job::ThrowIfFailed() {
  errorSeen = true;
  if (error) std::rethrow_exception(error);
}

void Job::Suspend(std::coroutine_handle<> coroutine) {
  state = State::Waiting;
  frame = coroutine;
  if (!std::exchange(listed, true)) Forever<Listed>().jobs.push_back(shared_from_this());
}

void Job::Resume() {
  state = State::Running;
  isReady = nullptr;
  awaited = nullptr;
  frame.resume();
  if (IsDone()) ResumeAwaiters();
}

void Job::Poll() {
  if (IsOrphaned()) return;
  bool ready = false;
  if (!Errors::Guard({"a task's wait", ownerType}, [&] { ready = isReady(); })) Stop();
  if (ready) Resume();
}
