#include "game/windows/game_ctr.h"

#include <gmock/gmock.h>

#include "support/frames.h"

namespace {

using Qe::GameCtr;

TEST(GameCtr, ShapesMoveUpInTurnAndNeverOutgrowTheHighestBall) {
  GameCtr& balls = *GameCtr::I();
  for (int highest = 5; highest < 30; ++highest) {
    const std::pair waiting(balls.nextShape, balls.nextButOneShape);
    balls.AdvanceShapes(highest);
    EXPECT_EQ(std::pair(balls.curShape, balls.nextShape), waiting);
    EXPECT_THAT(GameCtr::OrderList(highest), testing::Contains(balls.nextButOneShape));
    EXPECT_THAT(GameCtr::OrderList(highest), testing::Each(testing::Lt(highest)));
  }
}

TEST(GameCtr, ScoresStopAtTheEndsOfTheTable) {
  EXPECT_EQ(GameCtr::Score(-1), GameCtr::Score(0));
  EXPECT_LT(GameCtr::Score(49), GameCtr::Score(50));
  EXPECT_EQ(GameCtr::Score(51), GameCtr::Score(50));
}

TEST(GameCtr, ARefusedVibrationDoesNotPutOffTheNext) {
  EXPECT_TRUE(GameCtr::I()->TryVibrate());
  RunFor(4.9);
  EXPECT_FALSE(GameCtr::I()->TryVibrate());
  RunFor(0.2);
  EXPECT_TRUE(GameCtr::I()->TryVibrate());
}

}  // namespace
