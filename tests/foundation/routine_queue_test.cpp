#include "foundation/commands/routine_queue.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

using testing::ElementsAre;

struct Commands : testing::Test {
  /// Notes the frame in which it starts.
  void Push(RoutineQueue::Action action = [](auto command) { command->Complete(); }) {
    queue.Push([this, action](auto command) {
      frames.push_back(Clock::Frame());
      action(command);
    });
  }

  RoutineQueue& queue = *RoutineQueue::Global();
  std::vector<int> frames;
};

TEST_F(Commands, RunOneAFrameAfterDelaysAndFailuresUntilOneBreaks) {
  LogCapture log;
  Push();
  Push([](auto command) { command->DelayComplete(0.5f); });
  Push([](auto) { throw std::runtime_error("boom"); });
  Push([](auto command) { command->Break(); });
  Push();
  queue.DoCommand().DoCommand();
  RunFor(1);
  EXPECT_THAT(frames, ElementsAre(0, 1, testing::AllOf(testing::Ge(31), testing::Le(32)), frames.at(2) + 1));
  EXPECT_TRUE(log.Has("boom"));

  frames.clear();
  Push();
  RunFrames(5);
  queue.DoCommand();
  EXPECT_THAT(frames, ElementsAre(65));
}

TEST_F(Commands, ADelayThatIsNoNumberCompletesInTheNextFrame) {
  Push([](auto command) { command->DelayComplete(NAN); });
  Push();
  queue.DoCommand();
  RunFrames(5);
  EXPECT_THAT(frames, ElementsAre(0, 1));
}

TEST_F(Commands, PauseHoldsThemAndResumeSkipsTheAwaitedOne) {
  Push([this](auto command) {
    command->Complete();
    queue.Pause();
  });
  Push([](auto) {});
  Push();
  queue.DoCommand();
  RunFrames(10);
  queue.Resume();
  RunFrames(10);
  queue.Pause();
  queue.Resume();
  RunFrames(10);
  EXPECT_THAT(frames, ElementsAre(0, 11, 21));
}

}  // namespace
