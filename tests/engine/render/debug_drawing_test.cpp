/*
 * Draws two debug lines and a label, then reads single pixels back.
 */
#include "engine/render/debug_lines.h"
#include "engine/render/world_label.h"
#include "engine/scene/scene_object.h"
#include "support/drawing.h"

namespace {

using DebugDrawingTest = DrawingTest;

TEST_F(DebugDrawingTest, LinesShowWhicheverWayTheyRunAndALabelSitsOnItsObject) {
  // Moves a line onto the centres of a pixel row, where the sampled pixel is well covered.
  constexpr float halfPixel = 0.5f / pixelsPerUnit;
  DebugLines::Draw({-2, 5 + halfPixel, 0}, {2, 5 + halfPixel, 0}, {1, 0, 0}, 1);
  // Runs from right to left, so a line whose quad is culled when it faces the other way would
  // vanish.
  DebugLines::Draw({2, 6 + halfPixel, 0}, {-2, 6 + halfPixel, 0}, {1, 0, 0}, 1);
  auto& label = SceneObject::Create("label").Add<WorldLabel>();
  label.text = "<color=#00FF00>I</color>";
  label.fontSize = 60;
  Draw();
  EXPECT_GT(PixelAtWorld({0, 5 + halfPixel}), 0x800000);
  EXPECT_GT(PixelAtWorld({0, 6 + halfPixel}), 0x800000);
  EXPECT_EQ(PixelAtWorld({0, 0}), 0x00ff00);
  EXPECT_EQ(PixelAtWorld({1, 0}), 0);
}

}  // namespace
