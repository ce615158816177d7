/*
 * Runs coroutines frame by frame and checks when they finish, who receives their result or
 * exception, and what is left once their owner is destroyed. Worker supplies tasks and a routine
 * bound to a scene object, and Doubled awaits another task so that results and failures have to
 * pass through a chain. Progress is counted in the shared variable ticks.
 */
#include "engine/async/task.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

// Nothing here sets this back, and two tests compare it with exact totals, so each of them needs
// it to start at 0.
int ticks = 0;

struct Worker : Component {
  Task<> TickAsTask() {
    for (;; ++ticks) co_await NextFrame();
  }

  Routine TickAsRoutine() {
    for (;; ++ticks) co_await NextFrame();
  }

  Task<int> Answer(std::shared_ptr<int> value) {
    co_await Delay(500ms);
    if (*value < 0) throw std::runtime_error("no answer");
    co_return *value;
  }

  // Destroying the owner does not cut the running step short: the first count is still made, but
  // the task is never resumed for the second.
  Task<> DestroySelf() {
    co_await NextFrame();
    Object().DestroyNow();
    ++ticks;
    co_await NextFrame();
    ++ticks;
  }
};

Worker& NewWorker() { return SceneObject::Create("worker").Add<Worker>(); }

Task<int> Doubled(Task<int> source) { co_return 2 * co_await source; }

TEST(Task, GivesItsResultToItsAwaiterInTheFrameItsDelayEnds) {
  const auto task = Doubled(NewWorker().Answer(std::make_shared<int>(21)));
  // The delay of 500 ms ends in the thirtieth frame, and Doubled finishes in that same frame.
  RunFrames(29);
  EXPECT_FALSE(task.IsDone());
  RunFrames();
  EXPECT_EQ(task.Result(), 42);
}

TEST(Task, GoesOnWhileHiddenWhereARoutineStopsForGood) {
  auto& worker = NewWorker();
  const auto task = worker.TickAsTask();
  const auto routine = worker.TickAsRoutine();
  worker.Object().SetActive(false);
  EXPECT_FALSE(worker.TickAsRoutine().IsRunning());
  RunFrames(2);
  worker.Object().SetActive(true);
  RunFrames(2);
  EXPECT_TRUE(task.IsRunning());
  EXPECT_FALSE(routine.IsRunning());
  // The task counts all four frames, two hidden and two shown; the routines add nothing.
  EXPECT_EQ(ticks, 4);
}

TEST(Task, IsFreedWithAllThatAwaitItWhenItsOwnerIsDestroyed) {
  auto& worker = NewWorker();
  const auto held = std::make_shared<int>(1);
  const auto outer = Doubled(worker.Answer(held));
  worker.DestroySelf();
  RunFor(1);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(outer.IsDone() || outer.IsRunning());
  // A coroutine keeps its own copy of a parameter taken by value, so a count of 1 shows that the
  // frame of Answer is gone.
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(Job::WaitingCount(), 0);
  EXPECT_EQ(Errors::UncaughtCount(), 0);
}

TEST(Task, AnExceptionPassesToTheAwaiterAndIsLoggedOnceWhenNobodyTakesIt) {
  const LogCapture log;
  const auto awaited = Doubled(NewWorker().Answer(std::make_shared<int>(-1)));
  // This task is dropped at once, so its exception has no taker and is the one logged.
  Doubled(NewWorker().Answer(std::make_shared<int>(-1)));
  RunFor(1);
  EXPECT_THROW(awaited.Result(), std::runtime_error);
  EXPECT_EQ(log.Count("no answer"), 1);
}

TEST(Completion, ResumesAtOnceTakesOneResultAndDropsItsAwaitersWhenAbandoned) {
  const Completion<int> completion;
  const auto task = Doubled(completion.Result());
  // No frame runs between completing and reading the result, so the awaiter must be resumed inside
  // Complete. The refused 5 leaves 2 * 4 = 8.
  EXPECT_TRUE(completion.Complete(4));
  EXPECT_FALSE(completion.Complete(5));
  EXPECT_EQ(task.Result(), 8);

  Doubled(Completion<int>().Result());
  RunFrames();
  EXPECT_EQ(Job::WaitingCount(), 0);
}

Task<std::int64_t> FrameAfterWaits() {
  co_await WaitUntil([] { return true; });
  // The condition holds in frame 3; the first EndOfFrame ends with that frame and the second with
  // the next, which gives 4.
  co_await WaitUntil([] { return Clock::Frame() == 3; });
  co_await EndOfFrame();
  co_await EndOfFrame();
  co_return Clock::Frame();
}

TEST(Task, WaitsForConditionsAndTheEndOfTheFrame) {
  const auto task = FrameAfterWaits();
  RunFrames(5);
  EXPECT_EQ(task.Result(), 4);
}

Task<std::int64_t> FrameAfterADelayOfNoNumber() {
  // Comparisons with NaN are false, so a plain check for the time having come would never succeed.
  co_await Delay(std::numeric_limits<float>::quiet_NaN());
  co_return Clock::Frame();
}

TEST(Task, ADelayOfNoNumberOfSecondsEndsInTheNextFrame) {
  const std::int64_t start = Clock::Frame();
  const auto task = FrameAfterADelayOfNoNumber();
  RunFrames(2);
  ASSERT_TRUE(task.IsDone()) << "it would wait for good";
  EXPECT_EQ(task.Result(), start + 1);
}

}  // namespace
