/*
 * Steps an InputState tick by tick to see how it tells a tap from a hold, and taps positions on a
 * canvas to see whether InputUtility finds UI there.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/scene_object.h"
#include "foundation/input/input_state.h"
#include "foundation/input/input_utility.h"
#include "support/frames.h"

namespace {

using namespace OrvixUtils;

TEST(InputState, TellsTapsFromHolds) {
  // A character to a tick of 0.125 s. Out: pressed, tap, holding, hold released.
  const std::pair<std::string, const char*> cases[] = {{"#....", "pth.."}, {"#####...", "p..hhrh."}};
  for (const auto& [input, expected] : cases) {
    // With a limit of 0.3 s, the third pressed tick (0.25 s) is no hold yet and the fourth (0.375
    // s) is. After a release IsHolding lasts one more tick, as 0.125 s is within 0.2 s and 0.25 s
    // is not.
    InputState state(0.3f, 0.2f);
    std::string seen;
    for (const char tick : input) {
      state.Tick(tick == '#', 0.125f);
      // The order matters: IsHolding comes last so that it cannot hide a press, tap or release.
      seen += state.OnPressed          ? 'p'
              : state.OnTap()          ? 't'
              : state.OnHoldReleased() ? 'r'
              : state.IsHolding()      ? 'h'
                                       : '.';
    }
    EXPECT_EQ(seen, expected);
  }
}

TEST(InputUtility, SeesOnlyWhatLiesUnderThePointer) {
  auto& canvas = SceneObject::Create("Canvas").Add<Canvas>();
  auto& other = SceneObject::Create("Other").Add<Canvas>();
  SceneObject& panel = canvas.Object().AddChild("Panel");
  panel.SetSize({200, 200});
  panel.Add<Image>();

  TapAt({1, 1});
  EXPECT_FALSE(InputUtility::CheckMouseOnUI());
  TapAt(panel.Position());
  EXPECT_TRUE(InputUtility::CheckMouseOnUI());
  EXPECT_TRUE(InputUtility::IsPointerOverUI(canvas, panel.Position()));
  // The same position finds nothing here, because the panel belongs to the first canvas.
  EXPECT_FALSE(InputUtility::IsPointerOverUI(other, panel.Position()));
}

}  // namespace
