#pragma once

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"
#include "support/frames.h"

/// A canvas at half scale, so that mixing up units and pixels shows. Its centre is the pixel (270, 500).
class CanvasFixture : public testing::Test {
 protected:
  CanvasFixture() {
    Screen::SetSize({540, 1000});
    root.Add<Canvas>();
  }
  ~CanvasFixture() override { EXPECT_EQ(Errors::UncaughtCount(), 0); }

  static SceneObject& Box(SceneObject& parent, Vec2 size, Vec2 position = {}) {
    SceneObject& box = parent.AddChild("box");
    box.Place({0.5f, 0.5f}, position, size);
    box.Add<Image>();
    return box;
  }

  static void Tap(const SceneObject& object) { TapAt(object.WorldRect().Center()); }

  static void Point(InputEvent::Kind kind, Vec2 position, int pointerId = mousePointerId) {
    Input::Push({.kind = kind, .position = position, .pointerId = pointerId});
    RunFrames();
  }

  /// Presses and moves over ten frames, without releasing.
  static void Pull(Vec2 from, Vec2 to) {
    Point(InputEvent::Kind::PointerDown, from);
    for (float step = 1; step <= 10; ++step)
      Point(InputEvent::Kind::PointerMove, glm::mix(from, to, step / 10));
  }

  SceneObject& root = SceneObject::Create("canvas");
  const Vec2 center{270, 500};
};
