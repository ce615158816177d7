#include <gmock/gmock.h>

#include <limits>
#include <numeric>

#include "foundation/tools/array_tool.h"
#include "foundation/tools/color_extend.h"
#include "foundation/tools/math_tool.h"
#include "foundation/tools/my_random.h"
#include "foundation/tools/time_stamp.h"
#include "foundation/tools/timer.h"
#include "support/log_capture.h"

namespace {

using namespace OrvixUtils;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(MyRandom, DrawsKeepTheirPromises) {
  for (int round = 0; round < 200; ++round) {
    EXPECT_EQ(MyRandom::Range(3, 4), 3);
    EXPECT_THAT(MyRandom::GetNoRepeatIdList(3, -1, 3), UnorderedElementsAre(-1, 1, 2));
    EXPECT_THAT(MyRandom::Shuffle<int>({1, 2, 3}), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(MyRandom::ListMultWeight<char>({'a', 'b', 'c', 'd'}, {0, 900, 100, 0}, 2),
                ElementsAre('c', 'b'));
    EXPECT_EQ(MyRandom::WeightIndex({0, 1, 50}, 2), 1);
    const auto parts = MyRandom::SplitInt(100, 5);
    EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), 100);
  }
  EXPECT_EQ(MyRandom::WeightIndex({0, 0}), -1);
  const int heavy = std::numeric_limits<int>::max();
  EXPECT_THAT(MyRandom::ListWeight<char>({'a', 'b', 'c'}, {heavy, heavy, 0}), testing::AnyOf('a', 'b'));
  EXPECT_THROW(MyRandom::GetNoRepeatIdList(4, -1, 3), std::invalid_argument);
  EXPECT_THROW(MyRandom::Range(2, 1), std::invalid_argument);
}

TEST(Timer, FinishesForOneTickAndLoops) {
  for (const bool loop : {false, true}) {
    Timer timer;
    timer.StartTimer(0.5f, loop);
    std::vector<bool> finished;
    for (int tick = 0; tick < 5; ++tick) {
      timer.Tick(0.3f);
      finished.push_back(timer.OnFinished);
    }
    EXPECT_THAT(finished, ElementsAre(false, true, false, false, loop));
  }
}

TEST(ColorExtend, ReadsAndWritesHex) {
  EXPECT_EQ(ColorExtend::FromHex("637380"), Color::Hex(0x637380));
  EXPECT_EQ(ColorExtend::ToHex(ColorExtend::FromHex("#0a1B2c3Dzz")), "0A1B2C3D");
  EXPECT_THROW(ColorExtend::FromHex("12345G"), std::invalid_argument);
  EXPECT_EQ(ColorExtend::ToHex({std::numeric_limits<float>::quiet_NaN(), 0.5f, 2, 1}), "0080FFFF");
}

TEST(ArrayTool, RotatesClockwise) {
  using Grid = ArrayTool::Grid<int>;
  const Grid grid = {{1, 2, 3}, {4, 5, 6}};
  EXPECT_EQ(ArrayTool::Rotate2D(grid, -270), (Grid{{4, 1}, {5, 2}, {6, 3}}));
  EXPECT_EQ(ArrayTool::Rotate2D(grid, 540), (Grid{{6, 5, 4}, {3, 2, 1}}));
  LogCapture log;
  EXPECT_EQ(ArrayTool::Rotate2D(grid, 45), grid);
  EXPECT_TRUE(log.Has("degrees must be a multiple of 90"));
}

TEST(MathTool, RoundsHalvesToEvenAndWraps) {
  EXPECT_EQ(MathTool::Map(1, 0, 2, 0, 5), 2);
  EXPECT_EQ(MathTool::SnapTo(6, 2, 1), 5);
  EXPECT_EQ(MathTool::SnapToFloor(-0.5f, 2), -2);
  EXPECT_EQ(MathTool::Wrap(-1, 2, 6), 3);
  EXPECT_EQ(MathTool::GetNextPowerOfTwo(17), 32);
}

TEST(TimeStamp, FollowsTheLocalClock) {
  const auto nowIn = [](const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
    return static_cast<double>(TimeStamp::Now());
  };
  const double hoursAhead = (nowIn("EAST-8") - nowIn("UTC0")) / TimeStamp::MillisecondPerHour;
  EXPECT_EQ(std::round(hoursAhead), 8);
}

}  // namespace
