/*
 * Exercises Loom in both directions: QueueOnMainThread hands actions from any thread to a
 * dispatcher component that runs them during frames, and RunAsync hands actions to a limited pool
 * of threads. Counters changed only by queued actions need no lock, since those run on the main
 * thread, while pooled work shares atomics and latches. The last test starts separate processes to
 * observe what happens to the pool at exit.
 */
#include "foundation/threads/loom.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <thread>

#include "engine/scene/scenes.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

using Quillmere::Loom;

TEST(Loom, RunsInOrderPastAFailureAndKeepsLateActionsForTheNextFrame) {
  LogCapture log;
  std::string ran;
  Loom::QueueOnMainThread([&] { ran += 'D'; }, 0.5f);
  // The inner action is queued while a frame is running its actions, so it has to wait for the
  // next frame.
  Loom::QueueOnMainThread([&] { Loom::QueueOnMainThread([&] { ran += 'b'; }); });
  Loom::QueueOnMainThread([] { throw std::runtime_error("boom"); });
  Loom::QueueOnMainThread([&] { ran += 'a'; });
  RunFrames();
  EXPECT_EQ(ran, "a");
  EXPECT_TRUE(log.Has("boom"));

  RunFrames(28);
  Loom::QueueOnMainThread([&] { ran += 'c'; });
  Loom::QueueOnMainThread([&] { ran += 'n'; }, NAN);
  RunFrames();
  // The 0.5 s are over in the thirtieth frame, the one that also runs c and n. Delayed actions
  // come after the immediate ones, which puts D last.
  EXPECT_EQ(ran, "abcnD") << "a delay that is no number is none";
}

TEST(LoomThreads, WithoutADispatcherActionsAreDropped) {
  const auto queueBoth = [] {
    for (const float delay : {0.0f, 0.1f}) Loom::QueueOnMainThread([] { ADD_FAILURE(); }, delay);
  };
  std::thread(queueBoth).join();
  EXPECT_FALSE(Scenes::Find("Loom"));
  // On the main thread Current supplied a dispatcher although none was found before. Once that one
  // is inactive, Current returns nothing and makes no replacement.
  Loom::Current()->Object().SetActive(false);
  queueBoth();
  EXPECT_FALSE(Loom::Current());
  SceneObject::Create("Another").Add<Loom>();
  // Outlasts the 0.1 s delay, so an action kept for a later dispatcher would run and fail the
  // test.
  RunFor(1);
}

TEST(LoomThreads, EveryThreadsActionsArriveInOrderWhileFramesRun) {
  constexpr int threadCount = 4, actionsEach = 2000;
  // Queueing from another thread does not create a dispatcher, so one must exist before the
  // threads start.
  Loom::StartUp();
  std::vector<int> next(threadCount);
  int delayed = 0;
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < threadCount; ++thread) {
    threads.emplace_back([&, thread] {
      for (int i = 0; i < actionsEach; ++i) {
        Loom::QueueOnMainThread([&, thread, i] { EXPECT_EQ(next[thread]++, i); });
        Loom::QueueOnMainThread([&] { ++delayed; }, 0.05f);
      }
    });
  }
  while (delayed < threadCount * actionsEach) RunFrames();
  EXPECT_EQ(next, std::vector(threadCount, actionsEach));
}

TEST(LoomThreads, QueueingIsSafeWhileDispatchersComeAndGo) {
  // Declared before the threads, so it is destroyed after them; their destructors ask them to stop
  // and join them.
  int ran = 0;
  std::vector<std::jthread> threads;
  for (const float delay : {0.0f, 0.0f, 0.01f}) {
    threads.emplace_back([&ran, delay](std::stop_token stop) {
      for (; !stop.stop_requested(); std::this_thread::yield())
        Loom::QueueOnMainThread([&ran] { ++ran; }, delay);
    });
  }
  for (int round = 0; round < 50; ++round) {
    SceneObject& host = SceneObject::Create("Loom");
    host.Add<Loom>();
    const int before = ran;
    while (ran == before) RunFrames();
    host.DestroyNow();
    const int atTheEnd = ran;
    RunFrames();
    EXPECT_EQ(ran, atTheEnd);
  }
}

TEST(LoomThreads, RunAsyncFillsItsThreadsButNeverExceedsThem) {
  constexpr int callers = 4, callsEach = 50;
  static std::atomic<int> running;
  // The first maxThreads actions wait in full for one another, which they can pass only if all run
  // at once. Later ones must skip it, as its count is used up. The other latch expects 4 * 50 =
  // 200 actions.
  static std::latch full(Loom::maxThreads), done(callers * callsEach);
  static std::atomic<int> started;
  const auto work = [] {
    EXPECT_LE(++running, Loom::maxThreads);
    if (started++ < Loom::maxThreads) full.arrive_and_wait();
    std::this_thread::yield();
    --running;
    done.count_down();
  };
  std::vector<std::jthread> threads;
  for (int caller = 0; caller < callers; ++caller) {
    threads.emplace_back([&] {
      for (int call = 0; call < callsEach; ++call) Loom::RunAsync(work);
    });
  }
  done.wait();
}

TEST(LoomThreads, APooledFailureIsLoggedAndFreesItsThread) {
  LogCapture log;
  for (int i = 0; i < Loom::maxThreads; ++i) {
    Loom::RunAsync([] { throw std::runtime_error("boom"); });
    // A thrown int carries no message, so it is logged as "not an exception", whereas the other
    // failure is logged with its text.
    Loom::RunAsync([] { throw 1; });
  }
  // These can all run at once only when every thread is free again.
  static std::latch allFree(Loom::maxThreads);
  for (int i = 0; i < Loom::maxThreads; ++i) Loom::RunAsync([] { allFree.arrive_and_wait(); });
  allFree.wait();
  EXPECT_EQ(log.Count("boom"), Loom::maxThreads);
  EXPECT_EQ(log.Count("not an exception"), Loom::maxThreads);
}

// Exit handlers and pooled threads use these while the process ends, so they are globals without a
// destructor to run.
std::atomic<bool> released, finished;

// Handlers run in the reverse order of their registration, and the pool's end falls between these two. The
// exit is called by the main thread, or by a pooled action of its own, which the pool cannot wait for.
[[noreturn]] void ExitWhileAnActionWaits(bool fromAPooledAction) {
  std::atexit([] {
    if (!finished) std::fputs("a pooled action was still running after the pool ended\n", stderr);
  });
  // Stays blocked until the handler below releases it at exit. The pool's end must then wait for
  // it, or the handler above finds it unfinished.
  Loom::RunAsync([] {
    released.wait(false);
    finished = true;
  });
  std::atexit([] {
    released = true;
    released.notify_all();
  });
  if (!fromAPooledAction) std::exit(0);
  Loom::RunAsync([] { std::exit(3); });
  // Blocks the main thread for good, since nobody counts this latch down; the pooled action ends
  // the process.
  std::latch(1).wait();
  std::abort();
}

TEST(LoomThreads, NoPooledThreadOutlivesTheProcess) {
  // Started afresh rather than forked, since other tests of the same run may have left threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The pattern demands an empty error stream, so the handler's message fails the test even when
  // the exit code is right.
  EXPECT_EXIT(ExitWhileAnActionWaits(false), testing::ExitedWithCode(0), "^$");
  EXPECT_EXIT(ExitWhileAnActionWaits(true), testing::ExitedWithCode(3), "^$");
}

}  // namespace
