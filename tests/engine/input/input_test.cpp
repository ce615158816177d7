/*
 * Pushes raw pointer events and runs frames to see what Input reports in each. Events queue up
 * between frames, and a second press of the primary button waits for the next frame.
 */
#include "engine/input/input.h"

#include "support/frames.h"
#include "support/near.h"

namespace {

using Kind = InputEvent::Kind;

TEST(Input, TwoTapsWithinOneFrameAreBothSeen) {
  for (const Vec2 point : {Vec2(10, 10), Vec2(50, 50)}) {
    Input::Push({.kind = Kind::PointerDown, .position = point});
    // Lifted one pixel away, so that PressPosition cannot be taken from the release.
    Input::Push({.kind = Kind::PointerUp, .position = point + 1.0f});
  }
  for (const Vec2 point : {Vec2(10, 10), Vec2(50, 50)}) {
    RunFrames();
    EXPECT_TRUE(Input::WentDown() && Input::WentUp() && !Input::IsHeld());
    EXPECT_EQ(Input::PressPosition(), point);
  }
  RunFrames();
  EXPECT_FALSE(Input::WentDown());
}

TEST(Input, OnlyTheFirstFingerActsAsThePrimaryButton) {
  Input::Push({.kind = Kind::PointerDown, .position = {1, 1}, .pointerId = 0});
  RunFrames();
  EXPECT_TRUE(Input::WentDown());

  Input::Push({.kind = Kind::PointerDown, .position = {9, 9}, .pointerId = 1});
  Input::Push({.kind = Kind::PointerUp, .position = {9, 9}, .pointerId = 1});
  RunFrames();
  EXPECT_TRUE(Input::IsHeld() && !Input::WentDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
  // A finger that came and went within one frame is still listed as ended for that frame, and is
  // dropped in the next.
  EXPECT_EQ(Input::Touches().at(1).phase, Touch::Phase::Ended);
  RunFrames();
  EXPECT_EQ(Input::Touches().size(), 1u);
}

}  // namespace
