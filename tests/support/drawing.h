#pragma once

#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"

/// Draws offscreen, through a camera that shows the world's origin in the middle of the screen.
class DrawingTest : public testing::Test {
 protected:
  static constexpr float pixelsPerUnit = 20;

  /// The game area is 180x320 in any window that is as high and no narrower.
  explicit DrawingTest(glm::ivec2 windowSize = {180, 320});

  /// Steps one frame and keeps its picture.
  void Draw(const DrawList& overlay = {});

  /// 0xRRGGBB at a screen point.
  int Pixel(Vec2 point) const;
  int PixelAtWorld(Vec2 point) const;

  Window window;
  Renderer renderer{window};
  Texture picture;
};
