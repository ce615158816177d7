#include "engine/async/background.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "support/frames.h"
#include "support/prompt_end.h"

namespace {

TEST(BackgroundThreads, WorkRunsInOrderOffTheMainThreadWhileFramesGoOn) {
  std::latch gate(1);
  std::vector<int> order;
  const auto mainThread = std::this_thread::get_id();
  std::atomic<bool> onMainThread = true;
  const auto held = Background::Run<int>([&] {
    gate.wait();
    onMainThread = std::this_thread::get_id() == mainThread;
    order.push_back(1);
    return 1;
  });
  const auto next = Background::Run<int>([&] {
    order.push_back(2);
    return 2;
  });
  const auto failing = Background::Run<int>([]() -> int { throw std::runtime_error("no answer"); });

  RunFrames(3);
  EXPECT_FALSE(held.IsDone() || next.IsDone());
  EXPECT_EQ(Background::Count(), 3);
  gate.count_down();
  Background::WaitForAll(10);
  EXPECT_EQ(Background::Count(), 0);
  EXPECT_FALSE(held.IsDone());

  RunFrames();
  EXPECT_EQ(held.Result() + next.Result(), 3);
  EXPECT_FALSE(onMainThread);
  EXPECT_EQ(order, (std::vector{1, 2}));
  EXPECT_THROW(failing.Result(), std::runtime_error);
}

// Work under way may have been made to last; no result is wanted once the game ends.
TEST(BackgroundThreads, TheProcessEndsWithoutWaitingForWorkUnderWay) {
  const auto endsAtOnce = [] {
    return EndsWithin(1, [] {
      static std::latch neverOpened(1);
      static std::atomic<bool> isUnderWay = false;
      const auto lasting = std::make_shared<Background::Handover>();
      lasting->work = [] {
        isUnderWay = true;
        neverOpened.wait();
      };
      Background::Hand(lasting);
      while (!isUnderWay) std::this_thread::yield();
    });
  };
  // Started afresh rather than forked: a fork of a process whose thread an earlier test started would have
  // no such thread, and the work would never begin.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(endsAtOnce() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
